// The one process-wide random generator, shared by every thread and seedable in tests.
#pragma once

#include <cstdint>

namespace foundation::rng {

// Uniform between the two bounds, given in either order; both bounds can come out.
double uniform(double a, double b);

// Uniform whole number in [a, b], both ends included; a > b throws std::invalid_argument.
std::int64_t randint(std::int64_t a, std::int64_t b);

// Restarts the generator, so that the draws that follow repeat.
void seed(std::uint64_t value);

}  // namespace foundation::rng
