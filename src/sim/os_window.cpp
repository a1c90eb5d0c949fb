// The boundary's window functions on the simulated desktop.
#include "os/window.h"

#include <algorithm>
#include <cctype>

#include "sim/desktop_impl.h"

namespace {

bool same_text_ignoring_case(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The window, or null with the last error a dead handle gives.
sim::SimWindow* existing(sim::Desktop::Impl& d, os::Hwnd hwnd) {
    sim::SimWindow* w = d.window(hwnd);
    if (!w) os::set_last_error(os::ERROR_INVALID_WINDOW_HANDLE);
    return w;
}

constexpr long WS_VISIBLE = 0x10000000;
constexpr long WS_MINIMIZE = 0x20000000;
constexpr long WS_CAPTION = 0x00C00000;
constexpr unsigned SWP_NOZORDER = 0x0004;

}  // namespace

namespace os {

bool enum_windows(const std::function<bool(Hwnd)>& callback) {
    std::vector<Hwnd> order;
    {
        auto& d = sim::desk();
        std::lock_guard g(d.m);
        d.log_call("enum_windows", 0);
        order = d.z;
    }
    for (Hwnd h : order)
        if (!callback(h)) return false;
    return true;
}

Hwnd find_window(const std::optional<std::string>& class_name, const std::optional<std::string>& title) {
    auto& d = sim::desk();
    std::lock_guard g(d.m);
    for (Hwnd h : d.z) {
        const sim::SimWindow& w = d.windows.at(h);
        if (class_name && !same_text_ignoring_case(*class_name, w.spec.class_name)) continue;
        if (title && !same_text_ignoring_case(*title, w.spec.title)) continue;
        return h;
    }
    return 0;
}

bool is_window(Hwnd hwnd) {
    auto& d = sim::desk();
    std::lock_guard g(d.m);
    return d.window(hwnd) != nullptr;
}

bool is_window_visible(Hwnd hwnd) {
    auto& d = sim::desk();
    std::lock_guard g(d.m);
    sim::SimWindow* w = d.window(hwnd);
    return w && w->spec.visible;
}

bool is_iconic(Hwnd hwnd) {
    auto& d = sim::desk();
    std::lock_guard g(d.m);
    d.log_call("is_iconic", hwnd);
    sim::SimWindow* w = d.window(hwnd);
    return w && w->minimized;
}

std::string get_window_text(Hwnd hwnd) {
    auto& d = sim::desk();
    std::lock_guard g(d.m);
    sim::SimWindow* w = d.window(hwnd);
    return w ? w->spec.title : std::string();
}

std::string get_class_name(Hwnd hwnd) {
    auto& d = sim::desk();
    std::lock_guard g(d.m);
    sim::SimWindow* w = d.window(hwnd);
    if (!w) set_last_error(ERROR_INVALID_WINDOW_HANDLE);
    return w ? w->spec.class_name : std::string();
}

std::uint32_t get_window_thread_process_id(Hwnd hwnd, std::uint32_t* pid) {
    auto& d = sim::desk();
    std::lock_guard g(d.m);
    sim::SimWindow* w = d.window(hwnd);
    if (pid) *pid = w ? w->spec.pid : 0;
    return w ? w->spec.thread_id : 0;
}

Hwnd get_window(Hwnd hwnd, unsigned cmd) {
    auto& d = sim::desk();
    std::lock_guard g(d.m);
    sim::SimWindow* w = existing(d, hwnd);
    if (!w) return 0;
    if (cmd == GW_OWNER) return w->spec.owner;
    if (cmd == GW_HWNDNEXT) {
        auto it = std::find(d.z.begin(), d.z.end(), hwnd);
        return (it == d.z.end() || ++it == d.z.end()) ? 0 : *it;
    }
    return 0;
}

Hwnd get_top_window(Hwnd parent) {
    auto& d = sim::desk();
    std::lock_guard g(d.m);
    if (parent != 0 || d.z.empty()) return 0;
    return d.z.front();
}

long get_window_long(Hwnd hwnd, int index) {
    auto& d = sim::desk();
    std::lock_guard g(d.m);
    sim::SimWindow* w = existing(d, hwnd);
    if (!w) return 0;
    if (index == GWL_EXSTYLE) return w->spec.ex_style;
    if (index == GWL_STYLE)
        return (w->spec.visible ? WS_VISIBLE : 0) | (w->minimized ? WS_MINIMIZE : 0) | (w->spec.caption > 0 ? WS_CAPTION : 0);
    return 0;
}

std::optional<Rect> get_client_rect(Hwnd hwnd) {
    auto& d = sim::desk();
    std::lock_guard g(d.m);
    sim::SimWindow* w = existing(d, hwnd);
    if (!w) return std::nullopt;
    if (w->minimized) return Rect{0, 0, 0, 0};
    return Rect{0, 0, w->spec.client.width(), w->spec.client.height()};
}

std::optional<Rect> get_window_rect(Hwnd hwnd) {
    auto& d = sim::desk();
    std::lock_guard g(d.m);
    sim::SimWindow* w = existing(d, hwnd);
    if (!w) return std::nullopt;
    return w->window_rect();
}

bool client_to_screen(Hwnd hwnd, Point& point) {
    auto& d = sim::desk();
    std::lock_guard g(d.m);
    sim::SimWindow* w = d.window(hwnd);
    if (!w) return false;
    Rect c = w->client_on_screen();
    point.x += c.left;
    point.y += c.top;
    return true;
}

bool show_window(Hwnd hwnd, int cmd) {
    auto& d = sim::desk();
    std::lock_guard g(d.m);
    d.log_call("show_window", hwnd, cmd);
    sim::SimWindow* w = d.window(hwnd);
    if (!w) return false;
    bool was_visible = w->spec.visible;
    if (cmd == SW_RESTORE) {
        w->minimized = false;
        w->spec.visible = true;
        d.raise(hwnd);
    } else if (cmd == SW_SHOW) {
        w->spec.visible = true;
    } else if (cmd == SW_MINIMIZE) {
        w->minimized = true;
        if (d.foreground == hwnd) d.foreground = 0;
    }
    return was_visible;
}

bool bring_window_to_top(Hwnd hwnd) {
    auto& d = sim::desk();
    std::lock_guard g(d.m);
    d.log_call("bring_window_to_top", hwnd);
    if (!d.window(hwnd)) return false;
    d.raise(hwnd);
    return true;
}

bool set_window_pos(Hwnd hwnd, Hwnd insert_after, int x, int y, int cx, int cy, unsigned flags) {
    auto& d = sim::desk();
    std::lock_guard g(d.m);
    d.log_call("set_window_pos", hwnd, static_cast<std::int64_t>(insert_after), flags);
    sim::SimWindow* w = d.window(hwnd);
    if (!w) return false;
    if (!(flags & SWP_NOZORDER) && insert_after == HWND_TOP) d.raise(hwnd);
    if (flags & SWP_SHOWWINDOW) w->spec.visible = true;
    Rect wr = w->window_rect();
    if (!(flags & SWP_NOMOVE)) wr = {x, y, x + wr.width(), y + wr.height()};
    if (!(flags & SWP_NOSIZE)) wr = {wr.left, wr.top, wr.left + cx, wr.top + cy};
    if (!(flags & SWP_NOMOVE) || !(flags & SWP_NOSIZE))
        w->spec.client = {wr.left + w->spec.border, wr.top + w->spec.caption, wr.right - w->spec.border,
                          wr.bottom - w->spec.border};
    return true;
}

bool post_message(Hwnd hwnd, unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
    auto& d = sim::desk();
    std::lock_guard g(d.m);
    d.log_call("post_message", hwnd, message, static_cast<std::int64_t>(lparam));
    sim::SimWindow* w = existing(d, hwnd);
    if (!w) return false;
    d.pump();
    if (w->spec.content) w->spec.content->on_message(message, wparam, lparam);
    return true;
}

}  // namespace os
