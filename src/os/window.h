// Top-level windows: enumeration, properties, rectangles and z-order.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "os/types.h"

namespace os {

// EnumWindows: visits every top-level window from the top of the z-order down while the
// callback returns true. Returns false when the callback stopped the walk.
bool enum_windows(const std::function<bool(Hwnd)>& callback);
// FindWindowW; an empty optional stands for a null class or title.
Hwnd find_window(const std::optional<std::string>& class_name, const std::optional<std::string>& title);

bool is_window(Hwnd hwnd);
bool is_window_visible(Hwnd hwnd);
bool is_iconic(Hwnd hwnd);

// GetWindowTextW / GetClassNameW, UTF-8; empty when the window does not exist.
std::string get_window_text(Hwnd hwnd);
std::string get_class_name(Hwnd hwnd);

// GetWindowThreadProcessId: the creating thread's id (0 for a dead window); fills *pid when given.
std::uint32_t get_window_thread_process_id(Hwnd hwnd, std::uint32_t* pid);

inline constexpr unsigned GW_HWNDNEXT = 2;
inline constexpr unsigned GW_OWNER = 4;
// GetWindow with GW_HWNDNEXT or GW_OWNER.
Hwnd get_window(Hwnd hwnd, unsigned cmd);
// GetTopWindow: the top of the z-order of the parent's children; 0 for the desktop's top level.
Hwnd get_top_window(Hwnd parent);

inline constexpr int GWL_STYLE = -16;
inline constexpr int GWL_EXSTYLE = -20;
inline constexpr long WS_EX_TOOLWINDOW = 0x80;
long get_window_long(Hwnd hwnd, int index);

// GetClientRect (left and top 0), GetWindowRect (screen pixels), ClientToScreen.
std::optional<Rect> get_client_rect(Hwnd hwnd);
std::optional<Rect> get_window_rect(Hwnd hwnd);
bool client_to_screen(Hwnd hwnd, Point& point);

inline constexpr int SW_SHOW = 5;
inline constexpr int SW_MINIMIZE = 6;
inline constexpr int SW_RESTORE = 9;
// ShowWindow: true when the window was visible before.
bool show_window(Hwnd hwnd, int cmd);
bool bring_window_to_top(Hwnd hwnd);

inline constexpr Hwnd HWND_TOP = 0;
inline constexpr unsigned SWP_NOSIZE = 0x0001;
inline constexpr unsigned SWP_NOMOVE = 0x0002;
inline constexpr unsigned SWP_NOACTIVATE = 0x0010;
inline constexpr unsigned SWP_SHOWWINDOW = 0x0040;
bool set_window_pos(Hwnd hwnd, Hwnd insert_after, int x, int y, int cx, int cy, unsigned flags);

inline constexpr unsigned WM_INPUTLANGCHANGEREQUEST = 0x0050;
// PostMessageW to a window's thread.
bool post_message(Hwnd hwnd, unsigned message, std::uintptr_t wparam, std::intptr_t lparam);

}  // namespace os
