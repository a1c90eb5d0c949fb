// The clipboard (user32) and the system's open action for files (ShellExecuteW of shell32).
#include "os/shell.h"

#include <cstring>

#include "os/win32/owned.h"
#include "os/win32/sdk.h"
#include "os/win32/utf16.h"

#include <shellapi.h>

namespace os {
namespace {

// The clipboard is held by one window at a time: opening is tried again for a moment while
// another program has it open.
class OpenedClipboard {
public:
    explicit OpenedClipboard(HWND owner) {
        for (int attempt = 0; attempt < 20 && !open_; ++attempt) {
            open_ = OpenClipboard(owner) != FALSE;
            if (!open_) Sleep(10);
        }
    }
    ~OpenedClipboard() {
        if (open_) CloseClipboard();
    }
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;
    bool open() const { return open_; }

private:
    bool open_ = false;
};

}  // namespace

bool set_clipboard_text(const std::string& text) {
    std::wstring wide = win32::widen(text);
    std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    win32::Owned<HGLOBAL, &GlobalFree> memory(GlobalAlloc(GMEM_MOVEABLE, bytes));
    if (!memory.get()) return false;
    void* target = GlobalLock(memory.get());
    if (!target) return false;
    std::memcpy(target, wide.c_str(), bytes);
    GlobalUnlock(memory.get());

    // Setting data needs an owner window (with none, SetClipboardData fails): a message-only one
    // for the length of the call. The text stays on the clipboard after the window is gone.
    win32::Owned<HWND, &DestroyWindow> owner(
        CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr));
    if (!owner.get()) return false;
    OpenedClipboard clipboard(owner.get());
    if (!clipboard.open() || !EmptyClipboard() || !SetClipboardData(CF_UNICODETEXT, memory.get())) return false;
    memory.release();  // the clipboard owns it now
    return true;
}

std::optional<std::string> get_clipboard_text() {
    OpenedClipboard clipboard(nullptr);
    if (!clipboard.open()) return std::nullopt;
    HANDLE data = GetClipboardData(CF_UNICODETEXT);
    if (!data) return std::nullopt;
    const auto* text = static_cast<const wchar_t*>(GlobalLock(data));
    if (!text) return std::nullopt;
    std::size_t capacity = GlobalSize(data) / sizeof(wchar_t);
    std::string result = win32::narrow(text, wcsnlen(text, capacity));
    GlobalUnlock(data);
    return result;
}

// ShellExecuteW reports success with a value above 32.
bool shell_open(const std::string& path) {
    HINSTANCE result = ShellExecuteW(nullptr, L"open", win32::widen(path).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(result) > 32;
}

}  // namespace os
