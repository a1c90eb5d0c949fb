// The boundary's foreground, focus and thread-input functions on the simulated desktop.
#include "os/foreground.h"

#include "sim/desktop_impl.h"

namespace os {

Hwnd get_foreground_window() {
    auto& d = sim::desk();
    std::lock_guard g(d.m);
    d.log_call("get_foreground_window", d.foreground);
    return d.foreground;
}

bool set_foreground_window(Hwnd hwnd) {
    auto& d = sim::desk();
    std::lock_guard g(d.m);
    bool ok = d.foreground_allowed(hwnd, true);
    if (ok) d.make_foreground(hwnd);
    d.log_call("set_foreground_window", hwnd, 0, 0, ok);
    return ok;
}

void switch_to_this_window(Hwnd hwnd, bool alt_tab) {
    auto& d = sim::desk();
    std::lock_guard g(d.m);
    bool ok = d.foreground_allowed(hwnd, false);
    if (ok) d.make_foreground(hwnd);
    d.log_call("switch_to_this_window", hwnd, alt_tab, 0, ok);
}

Hwnd set_focus(Hwnd hwnd) {
    auto& d = sim::desk();
    std::lock_guard g(d.m);
    Hwnd previous = d.focus;
    bool ok = d.window(hwnd) && hwnd == d.foreground;
    if (ok) d.focus = hwnd;
    d.log_call("set_focus", hwnd, 0, 0, ok);
    return ok ? previous : 0;
}

std::uint32_t get_current_thread_id() { return sim::current_thread_id(); }

bool attach_thread_input(std::uint32_t from_thread, std::uint32_t to_thread, bool attach) {
    auto& d = sim::desk();
    std::lock_guard g(d.m);
    bool ok = false;
    if (from_thread != 0 && to_thread != 0 && from_thread != to_thread) {
        auto key = std::make_pair(from_thread, to_thread);
        if (attach) {
            ++d.attached[key];
            ok = true;
        } else if (auto it = d.attached.find(key); it != d.attached.end()) {
            if (--it->second == 0) d.attached.erase(it);
            ok = true;
        }
    }
    d.log_call(attach ? "attach_thread_input" : "detach_thread_input", 0, from_thread, to_thread, ok);
    return ok;
}

bool allow_set_foreground_window(std::uint32_t process_id) {
    auto& d = sim::desk();
    std::lock_guard g(d.m);
    d.log_call("allow_set_foreground_window", 0, process_id);
    return true;
}

bool lock_set_foreground_window(unsigned code) {
    auto& d = sim::desk();
    std::lock_guard g(d.m);
    d.log_call("lock_set_foreground_window", 0, code);
    return true;
}

}  // namespace os
