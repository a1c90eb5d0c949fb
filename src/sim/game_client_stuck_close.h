// Close buttons that a scenario makes ignore clicks, one in-game window at a time, as a game does
// while its interface hangs.
#pragma once

#include "sim/game_client_state.h"

namespace sim::reactions {

// True when the spot closes a window whose close buttons the scenario made ignore clicks.
bool close_click_ignored(const ClientState& s, SpotKind kind);

}  // namespace sim::reactions
