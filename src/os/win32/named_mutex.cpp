// Named mutexes with CreateMutexW of kernel32.
#include "os/system.h"

#include "os/win32/sdk.h"
#include "os/win32/utf16.h"

namespace os {

// The last error tells a mutex that existed already (ERROR_ALREADY_EXISTS) from a new one, for
// which it is cleared: Windows leaves it unspecified there.
Handle create_mutex(bool initial_owner, const std::string& name) {
    std::wstring wide = win32::widen(name);
    HANDLE mutex = CreateMutexW(nullptr, initial_owner ? TRUE : FALSE, name.empty() ? nullptr : wide.c_str());
    if (mutex && GetLastError() != ERROR_ALREADY_EXISTS) SetLastError(ERROR_SUCCESS);
    return win32::from_native(mutex);
}

}  // namespace os
