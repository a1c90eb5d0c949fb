// Environment variables and facts about the running program and system, on kernel32 and ntdll.
#include <vector>

#include "os/system.h"
#include "os/win32/sdk.h"
#include "os/win32/utf16.h"

namespace os {
namespace {

// The longest path the system handles, in characters.
constexpr DWORD kLongestPath = 32768;

// Names the release the way the system is sold: 10.0 from build 22000 on is Windows 11.
std::string release_name(const RTL_OSVERSIONINFOW& v) {
    if (v.dwMajorVersion == 10 && v.dwMinorVersion == 0) return v.dwBuildNumber >= 22000 ? "11" : "10";
    if (v.dwMajorVersion == 6 && v.dwMinorVersion == 3) return "8.1";
    if (v.dwMajorVersion == 6 && v.dwMinorVersion == 2) return "8";
    if (v.dwMajorVersion == 6 && v.dwMinorVersion == 1) return "7";
    return std::to_string(v.dwMajorVersion) + "." + std::to_string(v.dwMinorVersion);
}

}  // namespace

// A variable that is set but empty also gives 0 characters; only the last error tells it from
// one that is not set.
std::optional<std::string> get_environment_variable(const std::string& name) {
    std::wstring wide = win32::widen(name);
    for (DWORD capacity = 256;;) {
        std::vector<wchar_t> buffer(capacity);
        SetLastError(ERROR_SUCCESS);
        DWORD length = GetEnvironmentVariableW(wide.c_str(), buffer.data(), capacity);
        if (length == 0) {
            if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
            return std::string();
        }
        if (length < capacity) return win32::narrow(buffer.data(), length);
        capacity = length;  // the room needed, the terminating NUL included
    }
}

std::string home_folder() { return get_environment_variable("USERPROFILE").value_or(std::string()); }

// A path that fills the buffer may have been cut short: it is read again with more room, up to
// the longest path the system allows.
std::string get_module_file_name() {
    for (DWORD capacity = MAX_PATH;; capacity *= 2) {
        std::vector<wchar_t> buffer(capacity);
        DWORD copied = GetModuleFileNameW(nullptr, buffer.data(), capacity);
        if (copied == 0) return {};
        if (copied < capacity || capacity >= kLongestPath) return win32::narrow(buffer.data(), copied);
    }
}

std::string get_system_directory() {
    for (UINT capacity = MAX_PATH;;) {
        std::vector<wchar_t> buffer(capacity);
        UINT length = GetSystemDirectoryW(buffer.data(), capacity);
        if (length == 0) return {};
        if (length < capacity) return win32::narrow(buffer.data(), length);
        capacity = length;  // the room needed, the terminating NUL included
    }
}

// RtlGetVersion tells the true version, where GetVersionEx answers what the program's manifest
// claims to know.
std::string system_description() {
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    using GetVersion = LONG(WINAPI*)(RTL_OSVERSIONINFOW*);
    auto get_version = win32::system_function<GetVersion>(ntdll, "RtlGetVersion");
    RTL_OSVERSIONINFOW version{};
    version.dwOSVersionInfoSize = sizeof version;
    if (!get_version || get_version(&version) != 0) return "Windows";
    std::string text = "Windows " + release_name(version) + " " + std::to_string(version.dwMajorVersion) + "." +
                       std::to_string(version.dwMinorVersion) + "." + std::to_string(version.dwBuildNumber);
    using WineVersion = const char*(CDECL*)();
    if (auto wine_version = win32::system_function<WineVersion>(ntdll, "wine_get_version")) {
        text += std::string(" (Wine ") + wine_version() + ")";
    }
    return text;
}

}  // namespace os
