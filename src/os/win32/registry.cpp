// Numbers read from the registry, on advapi32. The registry calls return their error instead of
// setting the last error; it is set here, so callers read it the usual way.
#include "os/system.h"

#include <cstring>

#include "os/win32/owned.h"
#include "os/win32/sdk.h"
#include "os/win32/utf16.h"

namespace os {
namespace {

std::optional<std::uint64_t> failed(LSTATUS status) {
    SetLastError(static_cast<DWORD>(status));
    return std::nullopt;
}

}  // namespace

std::optional<std::uint64_t> reg_query_number(RegistryRoot root, const std::string& subkey, const std::string& value) {
    win32::Owned<HKEY, &RegCloseKey> key;
    LSTATUS opened = RegOpenKeyExW(root == RegistryRoot::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER,
                                   win32::widen(subkey).c_str(), 0, KEY_QUERY_VALUE, key.out());
    if (opened != ERROR_SUCCESS) return failed(opened);
    DWORD type = REG_NONE;
    BYTE data[8] = {};
    DWORD size = sizeof data;
    LSTATUS status = RegQueryValueExW(key.get(), win32::widen(value).c_str(), nullptr, &type, data, &size);
    if (status == ERROR_MORE_DATA) return failed(ERROR_INVALID_DATATYPE);  // longer than any number
    if (status != ERROR_SUCCESS) return failed(status);
    if (type == REG_DWORD && size == sizeof(std::uint32_t)) {
        std::uint32_t number = 0;
        std::memcpy(&number, data, sizeof number);
        return number;
    }
    if (type == REG_QWORD && size == sizeof(std::uint64_t)) {
        std::uint64_t number = 0;
        std::memcpy(&number, data, sizeof number);
        return number;
    }
    return failed(ERROR_INVALID_DATATYPE);
}

}  // namespace os
