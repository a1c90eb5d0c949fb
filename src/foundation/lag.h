// The lag factor: learns how slowly the game reacts and stretches the waits for its reactions.
#pragma once

namespace foundation::lag {

// The factor in force: the larger of the floor LAG_FACTOR and the learned factor.
double factor();
// `seconds` times the factor in force.
double scale(double seconds);
// Adapts the learned factor to a reaction seen after `elapsed` where `expected` was expected.
void observe(double elapsed, double expected);
// Raises the learned factor after a wait that ran out.
void note_timeout();
// Back to 1.0.
void reset();

}  // namespace foundation::lag
