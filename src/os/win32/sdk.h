// The Windows SDK for the backend, with the casts between the boundary's handles and the SDK's.
// The boundary's constants carry the SDK's names, which the SDK defines as macros: every source
// here includes the boundary's headers first and this one last, and then uses the SDK's macros.
#pragma once

#include <windows.h>

#include <cstdint>

namespace os::win32 {

inline HWND to_hwnd(std::uintptr_t hwnd) { return reinterpret_cast<HWND>(hwnd); }

template <class Native>
Native to_native(std::uintptr_t handle) {
    return reinterpret_cast<Native>(handle);
}

template <class Native>
std::uintptr_t from_native(Native handle) {
    return reinterpret_cast<std::uintptr_t>(handle);
}

// A function looked up by name at run time, for the calls older systems lack; null when absent.
template <class Function>
Function system_function(HMODULE module, const char* name) {
    FARPROC found = module ? GetProcAddress(module, name) : nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
}

}  // namespace os::win32
