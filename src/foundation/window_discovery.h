// Finds the game client windows on the desktop: one per game process, numbered from left to right.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "foundation/game_window.h"

namespace foundation::window {

// The game windows open now, ordered by the client area's left, then top edge; indexes 1..n.
std::vector<GameWindow> find_game_windows();
// One Thai line per window whose client size is not REQUIRED_CLIENT_SIZE, in list order.
std::vector<std::string> size_errors(const std::vector<GameWindow>& windows);
// The leftmost game window; BotError "ไม่เจอจอเกม ..." when there is none.
GameWindow find_game_window();

namespace detail {
// (thread id, process id) of the window's creating thread; (0, 0) for the null handle.
std::pair<std::uint32_t, std::uint32_t> window_thread_pid(os::Hwnd hwnd);
}  // namespace detail

}  // namespace foundation::window
