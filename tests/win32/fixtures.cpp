// The test fixtures, on the Windows API where the boundary has no call for the set-up.
#include "fixtures.h"

#include "os/clock.h"
#include "os/foreground.h"
#include "os/hotkey.h"
#include "os/process.h"
#include "os/window.h"
#include "os/win32/sdk.h"
#include "os/win32/utf16.h"

#include <shellapi.h>

namespace win32_test {

using os::win32::narrow;
using os::win32::widen;

bool running_under_wine() { return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr; }

bool pump_until(const std::function<bool()>& done, double seconds) {
    double deadline = os::monotonic() + seconds;
    for (;;) {
        os::Msg msg;
        while (os::peek_message(msg, 0, 0, 0, PM_REMOVE)) {
            os::translate_message(msg);
            os::dispatch_message(msg);
        }
        if (done()) return true;
        if (os::monotonic() >= deadline) return false;
        os::sleep(0.01);
    }
}

void pump_for(double seconds) {
    pump_until([] { return false; }, seconds);
}

bool bring_to_front(std::uintptr_t hwnd) {
    os::set_window_pos(hwnd, 0, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    os::set_foreground_window(hwnd);
    return pump_until([hwnd] { return os::get_foreground_window() == hwnd; });
}

TemporaryFolder::TemporaryFolder(const std::string& name) {
    wchar_t base[MAX_PATH + 1];
    DWORD length = GetTempPathW(MAX_PATH + 1, base);
    path_ = narrow(base, length) + name + "-" + std::to_string(os::get_current_process_id());
    CreateDirectoryW(widen(path_).c_str(), nullptr);
}

// SHFileOperationW wants the path ended by two NULs.
TemporaryFolder::~TemporaryFolder() {
    std::wstring from = widen(path_) + L'\0';
    SHFILEOPSTRUCTW operation{};
    operation.wFunc = FO_DELETE;
    operation.pFrom = from.c_str();
    operation.fFlags = FOF_NO_UI;
    SHFileOperationW(&operation);
}

InWorkingFolder::InWorkingFolder(const std::string& path) {
    DWORD length = GetCurrentDirectoryW(0, nullptr);
    previous_.resize(length);
    previous_.resize(GetCurrentDirectoryW(length, previous_.data()));
    entered_ = SetCurrentDirectoryW(widen(path).c_str()) != FALSE;
}

InWorkingFolder::~InWorkingFolder() {
    if (entered_) SetCurrentDirectoryW(previous_.c_str());
}

bool copy_file(const std::string& from, const std::string& to) {
    return CopyFileW(widen(from).c_str(), widen(to).c_str(), FALSE) != FALSE;
}

bool write_file(const std::string& path, const std::string& bytes) {
    HANDLE file =
        CreateFileW(widen(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    bool ok =
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) && written == bytes.size();
    CloseHandle(file);
    return ok;
}

bool file_exists(const std::string& path) { return GetFileAttributesW(widen(path).c_str()) != INVALID_FILE_ATTRIBUTES; }

RegistryKey::RegistryKey(const std::string& subkey) : subkey_("Software\\" + subkey) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, widen(subkey_).c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                        nullptr) == ERROR_SUCCESS) {
        RegCloseKey(key);
    }
}

RegistryKey::~RegistryKey() { RegDeleteTreeW(HKEY_CURRENT_USER, widen(subkey_).c_str()); }

namespace {
void set_value(const std::string& subkey, const std::string& name, DWORD type, const void* data, DWORD size) {
    RegSetKeyValueW(HKEY_CURRENT_USER, widen(subkey).c_str(), widen(name).c_str(), type, data, size);
}
}  // namespace

void RegistryKey::set_dword(const std::string& name, std::uint32_t value) const {
    set_value(subkey_, name, REG_DWORD, &value, sizeof value);
}

void RegistryKey::set_qword(const std::string& name, std::uint64_t value) const {
    set_value(subkey_, name, REG_QWORD, &value, sizeof value);
}

void RegistryKey::set_text(const std::string& name, const std::string& value) const {
    std::wstring wide = widen(value);
    set_value(subkey_, name, REG_SZ, wide.c_str(), static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t)));
}

bool token_is_administrator() {
    SID_IDENTIFIER_AUTHORITY nt_authority = SECURITY_NT_AUTHORITY;
    PSID administrators = nullptr;
    if (!AllocateAndInitializeSid(&nt_authority, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0, 0, 0,
                                  0, &administrators)) {
        return false;
    }
    BOOL member = FALSE;
    bool asked = CheckTokenMembership(nullptr, administrators, &member);
    FreeSid(administrators);
    return asked && member;
}

void set_environment(const std::string& name, const std::optional<std::string>& value) {
    std::wstring wide_value = value ? widen(*value) : std::wstring();
    SetEnvironmentVariableW(widen(name).c_str(), value ? wide_value.c_str() : nullptr);
}

}  // namespace win32_test
