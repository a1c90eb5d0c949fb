// Processes: opening them, their image names and the Toolhelp snapshot, on kernel32 and psapi.
#include "os/process.h"

#include <cwchar>
#include <vector>

#include "os/win32/sdk.h"
#include "os/win32/utf16.h"

#include <psapi.h>
#include <tlhelp32.h>

namespace os {
namespace {

// The longest path the system handles, in characters.
constexpr DWORD kLongestPath = 32768;

bool fill_entry(BOOL found, const PROCESSENTRY32W& native, ProcessEntry& entry) {
    if (!found) return false;
    entry.th32ProcessID = native.th32ProcessID;
    entry.th32ParentProcessID = native.th32ParentProcessID;
    entry.cntThreads = native.cntThreads;
    entry.szExeFile = win32::narrow(native.szExeFile, wcsnlen(native.szExeFile, MAX_PATH));
    return true;
}

PROCESSENTRY32W empty_entry() {
    PROCESSENTRY32W native{};
    native.dwSize = sizeof native;
    return native;
}

}  // namespace

Handle open_process(std::uint32_t access, bool inherit, std::uint32_t pid) {
    return win32::from_native(OpenProcess(access, inherit ? TRUE : FALSE, pid));
}

bool close_handle(Handle handle) { return CloseHandle(win32::to_native<HANDLE>(handle)) != FALSE; }

std::uint32_t get_current_process_id() { return GetCurrentProcessId(); }

std::optional<std::string> query_full_process_image_name(Handle process, std::uint32_t flags,
                                                         std::uint32_t buffer_chars) {
    std::vector<wchar_t> buffer(buffer_chars > 0 ? buffer_chars : 1);
    DWORD size = buffer_chars;
    if (!QueryFullProcessImageNameW(win32::to_native<HANDLE>(process), flags, buffer.data(), &size))
        return std::nullopt;
    return win32::narrow(buffer.data(), size);
}

// A name that fills the buffer may have been cut short: it is read again with more room.
std::optional<std::string> get_module_file_name_ex(Handle process, Handle module) {
    for (DWORD capacity = MAX_PATH;; capacity *= 2) {
        std::vector<wchar_t> buffer(capacity);
        DWORD copied = GetModuleFileNameExW(win32::to_native<HANDLE>(process), win32::to_native<HMODULE>(module),
                                            buffer.data(), capacity);
        if (copied == 0) return std::nullopt;
        if (copied < capacity - 1 || capacity >= kLongestPath) return win32::narrow(buffer.data(), copied);
    }
}

Handle create_toolhelp32_snapshot(std::uint32_t flags, std::uint32_t pid) {
    return win32::from_native(CreateToolhelp32Snapshot(flags, pid));
}

bool process32_first(Handle snapshot, ProcessEntry& entry) {
    PROCESSENTRY32W native = empty_entry();
    return fill_entry(Process32FirstW(win32::to_native<HANDLE>(snapshot), &native), native, entry);
}

bool process32_next(Handle snapshot, ProcessEntry& entry) {
    PROCESSENTRY32W native = empty_entry();
    return fill_entry(Process32NextW(win32::to_native<HANDLE>(snapshot), &native), native, entry);
}

}  // namespace os
