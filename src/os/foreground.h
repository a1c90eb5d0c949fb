// The foreground window, keyboard focus and thread-input attachment.
#pragma once

#include <cstdint>

#include "os/types.h"

namespace os {

Hwnd get_foreground_window();
// SetForegroundWindow, subject to the system's foreground rules.
bool set_foreground_window(Hwnd hwnd);
void switch_to_this_window(Hwnd hwnd, bool alt_tab);
// SetFocus: the window that had the focus before, 0 on failure.
Hwnd set_focus(Hwnd hwnd);

std::uint32_t get_current_thread_id();
bool attach_thread_input(std::uint32_t from_thread, std::uint32_t to_thread, bool attach);

inline constexpr std::uint32_t ASFW_ANY = 0xFFFFFFFFu;
bool allow_set_foreground_window(std::uint32_t process_id);
inline constexpr unsigned LSFW_LOCK = 1;
inline constexpr unsigned LSFW_UNLOCK = 2;
bool lock_set_foreground_window(unsigned code);

}  // namespace os
