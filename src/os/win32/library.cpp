// Dynamic libraries loaded by path, on kernel32.
#include "os/library.h"

#include "os/win32/sdk.h"
#include "os/win32/utf16.h"

namespace os {

// The path is made full first (a relative one from the working folder): LoadLibraryW searches the
// system's library path for anything else, where another library of that name could be found.
Handle load_library(const std::string& path) {
    std::wstring wide = win32::widen(path);
    DWORD needed = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (needed == 0) return 0;
    std::wstring full(needed, L'\0');
    DWORD length = GetFullPathNameW(wide.c_str(), needed, full.data(), nullptr);
    if (length == 0 || length >= needed) return 0;
    full.resize(length);
    return win32::from_native(LoadLibraryW(full.c_str()));
}

void* get_proc_address(Handle library, const std::string& name) {
    FARPROC found = GetProcAddress(win32::to_native<HMODULE>(library), name.c_str());
    return reinterpret_cast<void*>(found);
}

bool free_library(Handle library) { return FreeLibrary(win32::to_native<HMODULE>(library)) != FALSE; }

}  // namespace os
