// How the simulated game client reacts to keys, clicks, right clicks, drags and posted messages.
#pragma once

#include "os/types.h"
#include "sim/game_client_state.h"
#include "sim/window_content.h"

namespace sim::reactions {

// What lies under `p`: a game message box first, then the windows from the top, then the
// heads-up display, else the map.
Spot hit_test(const ClientState& s, os::Point p);

// `time` is when the input arrived, on the desktop's monotonic clock.
void key(ClientState& s, const KeyEvent& e);
void mouse(ClientState& s, const MouseEvent& e, double time);
// WM_INPUTLANGCHANGEREQUEST: the window switches to the requested keyboard layout.
void language_request(ClientState& s, os::Handle layout);

// A press held at least this long before the cursor moves picks a storage row's item up;
// a press that moves sooner scrolls the list.
inline constexpr double kPickUpHold = 0.2;

}  // namespace sim::reactions
