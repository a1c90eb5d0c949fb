// The score a screen element gets on a simulated client's next frame, as the recognition scores
// it: a test of a flow checks with it that the drift it set up puts the element in the band the
// flow is about (such as the inventory between 0.78 and 0.80).
#pragma once

#include <string_view>

#include "sim/game_client.h"
#include "vision/events.h"

namespace test_support {

// Takes one frame, as a capture does (a fading window moves on by a frame).
inline double element_score(const sim::GameClient& client, std::string_view element) {
    return vision::find_event(client.frame(), element).score;
}

}  // namespace test_support
