// Top-level windows: enumeration, properties, rectangles and z-order, on user32.
#include "os/window.h"

#include <vector>

#include "os/win32/sdk.h"
#include "os/win32/utf16.h"

namespace os {
namespace {

using win32::to_hwnd;

BOOL CALLBACK collect_window(HWND hwnd, LPARAM into) {
    reinterpret_cast<std::vector<Hwnd>*>(into)->push_back(win32::from_native(hwnd));
    return TRUE;
}

std::optional<Rect> rect_of(BOOL ok, const RECT& r) {
    if (!ok) return std::nullopt;
    return Rect{r.left, r.top, r.right, r.bottom};
}

}  // namespace

// The handles are collected first and the callback runs outside EnumWindows, so that an
// exception from the callback never unwinds through the system's frames.
bool enum_windows(const std::function<bool(Hwnd)>& callback) {
    std::vector<Hwnd> handles;
    EnumWindows(collect_window, reinterpret_cast<LPARAM>(&handles));
    for (Hwnd hwnd : handles) {
        if (!callback(hwnd)) return false;
    }
    return true;
}

Hwnd find_window(const std::optional<std::string>& class_name, const std::optional<std::string>& title) {
    std::wstring wide_class = class_name ? win32::widen(*class_name) : std::wstring();
    std::wstring wide_title = title ? win32::widen(*title) : std::wstring();
    return win32::from_native(
        FindWindowW(class_name ? wide_class.c_str() : nullptr, title ? wide_title.c_str() : nullptr));
}

bool is_window(Hwnd hwnd) { return IsWindow(to_hwnd(hwnd)) != FALSE; }

bool is_window_visible(Hwnd hwnd) { return IsWindowVisible(to_hwnd(hwnd)) != FALSE; }

bool is_iconic(Hwnd hwnd) { return IsIconic(to_hwnd(hwnd)) != FALSE; }

// The title may change between the length and the copy: a copy that fills the buffer is
// taken again with more room.
std::string get_window_text(Hwnd hwnd) {
    int capacity = GetWindowTextLengthW(to_hwnd(hwnd)) + 2;
    for (;; capacity *= 2) {
        std::wstring buffer(static_cast<std::size_t>(capacity), L'\0');
        int copied = GetWindowTextW(to_hwnd(hwnd), buffer.data(), capacity);
        if (copied < capacity - 1)
            return win32::narrow(buffer.data(), static_cast<std::size_t>(copied > 0 ? copied : 0));
    }
}

std::string get_class_name(Hwnd hwnd) {
    wchar_t buffer[257];  // class names are at most 256 characters
    int copied = GetClassNameW(to_hwnd(hwnd), buffer, 257);
    return win32::narrow(buffer, static_cast<std::size_t>(copied > 0 ? copied : 0));
}

std::uint32_t get_window_thread_process_id(Hwnd hwnd, std::uint32_t* pid) {
    DWORD process = 0;
    DWORD thread = GetWindowThreadProcessId(to_hwnd(hwnd), &process);
    if (pid) *pid = thread ? process : 0;
    return thread;
}

Hwnd get_window(Hwnd hwnd, unsigned cmd) { return win32::from_native(GetWindow(to_hwnd(hwnd), cmd)); }

Hwnd get_top_window(Hwnd parent) { return win32::from_native(GetTopWindow(to_hwnd(parent))); }

long get_window_long(Hwnd hwnd, int index) { return GetWindowLongW(to_hwnd(hwnd), index); }

std::optional<Rect> get_client_rect(Hwnd hwnd) {
    RECT r{};
    return rect_of(GetClientRect(to_hwnd(hwnd), &r), r);
}

std::optional<Rect> get_window_rect(Hwnd hwnd) {
    RECT r{};
    return rect_of(GetWindowRect(to_hwnd(hwnd), &r), r);
}

bool client_to_screen(Hwnd hwnd, Point& point) {
    POINT p{point.x, point.y};
    if (!ClientToScreen(to_hwnd(hwnd), &p)) return false;
    point = {p.x, p.y};
    return true;
}

bool show_window(Hwnd hwnd, int cmd) { return ShowWindow(to_hwnd(hwnd), cmd) != FALSE; }

bool bring_window_to_top(Hwnd hwnd) { return BringWindowToTop(to_hwnd(hwnd)) != FALSE; }

bool set_window_pos(Hwnd hwnd, Hwnd insert_after, int x, int y, int cx, int cy, unsigned flags) {
    return SetWindowPos(to_hwnd(hwnd), to_hwnd(insert_after), x, y, cx, cy, flags) != FALSE;
}

bool post_message(Hwnd hwnd, unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
    return PostMessageW(to_hwnd(hwnd), message, wparam, lparam) != FALSE;
}

}  // namespace os
