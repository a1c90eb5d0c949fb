// System facts on user32, kernel32 and shell32: tick count, administrator test, screen metrics
// and the message box.
#include "os/system.h"

#include "os/win32/sdk.h"
#include "os/win32/utf16.h"

#include <shlobj.h>

namespace os {

std::uint64_t get_tick_count64() { return GetTickCount64(); }

bool is_user_an_admin() { return IsUserAnAdmin() != FALSE; }

int get_system_metrics(int index) { return GetSystemMetrics(index); }

int message_box(Hwnd owner, const std::string& text, const std::string& caption, unsigned type) {
    return MessageBoxW(win32::to_hwnd(owner), win32::widen(text).c_str(), win32::widen(caption).c_str(), type);
}

}  // namespace os
