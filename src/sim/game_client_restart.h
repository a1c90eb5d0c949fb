// Ends a simulated game client, or restarts it where it stood, as a player closes or restarts the
// game: the window and the process go, and a restart brings a new handle and a new process.
#pragma once

#include "sim/desktop.h"
#include "sim/game_client_window.h"

namespace sim {

// Closes the client's window and ends its process.
void close_game_client(Desktop& desktop, const GameClientWindow& game);

// Closes the client and starts a fresh one whose client area begins where the old one began.
GameClientWindow restart_game_client(Desktop& desktop, const GameClientWindow& game, GameClientSetup setup = {},
                                     const GameWindowOptions& options = {});

}  // namespace sim
