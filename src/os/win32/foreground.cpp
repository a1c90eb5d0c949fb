// The foreground window, keyboard focus and thread-input attachment, on user32.
#include "os/foreground.h"

#include "os/win32/sdk.h"

namespace os {

using win32::to_hwnd;

Hwnd get_foreground_window() { return win32::from_native(GetForegroundWindow()); }

bool set_foreground_window(Hwnd hwnd) { return SetForegroundWindow(to_hwnd(hwnd)) != FALSE; }

void switch_to_this_window(Hwnd hwnd, bool alt_tab) { SwitchToThisWindow(to_hwnd(hwnd), alt_tab ? TRUE : FALSE); }

Hwnd set_focus(Hwnd hwnd) { return win32::from_native(SetFocus(to_hwnd(hwnd))); }

std::uint32_t get_current_thread_id() { return GetCurrentThreadId(); }

bool attach_thread_input(std::uint32_t from_thread, std::uint32_t to_thread, bool attach) {
    return AttachThreadInput(from_thread, to_thread, attach ? TRUE : FALSE) != FALSE;
}

bool allow_set_foreground_window(std::uint32_t process_id) { return AllowSetForegroundWindow(process_id) != FALSE; }

bool lock_set_foreground_window(unsigned code) { return LockSetForegroundWindow(code) != FALSE; }

}  // namespace os
