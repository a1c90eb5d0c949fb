// Puts a simulated game client on a simulated desktop, in a window titled and sized like a real
// game window and owned by a process named like the real game's.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "os/types.h"
#include "sim/desktop.h"
#include "sim/game_client.h"

namespace sim {

struct GameWindowOptions {
    std::string title = "Vostrani : Zero Global";
    std::string image_path = "C:\\Games\\Vostrani\\Vosexe.exe";
    bool elevated = false;      // the game runs elevated: the system queue reaches it only from elevated senders
    bool print_black = false;   // PrintWindow answers for this window with a black image
};

struct GameClientWindow {
    os::Hwnd hwnd = 0;
    std::uint32_t pid = 0;
    std::shared_ptr<GameClient> client;
};

// Adds a game process and its window, whose 1024 by 768 client area starts at `client_origin`
// in screen pixels. The window lies on top of the z-order without taking the foreground.
GameClientWindow add_game_client(Desktop& desktop, os::Point client_origin, GameClientSetup setup = {},
                                 const GameWindowOptions& options = {});

}  // namespace sim
