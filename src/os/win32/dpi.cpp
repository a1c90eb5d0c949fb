// DPI awareness and DPI queries, on user32 and shcore. The newer calls are looked up at run time
// so that the program still starts on systems that lack them.
#include "os/system.h"

#include "os/win32/owned.h"
#include "os/win32/sdk.h"

namespace os {
namespace {

HMODULE user32() { return GetModuleHandleW(L"user32.dll"); }

}  // namespace

std::optional<bool> set_process_dpi_awareness_context(std::intptr_t context) {
    using Function = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT);
    auto set = win32::system_function<Function>(user32(), "SetProcessDpiAwarenessContext");
    if (!set) return std::nullopt;
    return set(reinterpret_cast<DPI_AWARENESS_CONTEXT>(context)) != FALSE;
}

std::optional<bool> set_process_dpi_awareness(int awareness) {
    using Function = HRESULT(WINAPI*)(int);
    // shcore is loaded from the system folder only, for the one call.
    win32::Owned<HMODULE, &FreeLibrary> shcore(LoadLibraryExW(L"shcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
    auto set = win32::system_function<Function>(shcore.get(), "SetProcessDpiAwareness");
    if (!set) return std::nullopt;
    return SUCCEEDED(set(awareness));
}

bool set_process_dpi_aware() { return SetProcessDPIAware() != FALSE; }

std::optional<unsigned> get_dpi_for_window(Hwnd hwnd) {
    using Function = UINT(WINAPI*)(HWND);
    auto get = win32::system_function<Function>(user32(), "GetDpiForWindow");
    if (!get) return std::nullopt;
    return get(win32::to_hwnd(hwnd));
}

std::optional<unsigned> get_dpi_for_system() {
    using Function = UINT(WINAPI*)();
    auto get = win32::system_function<Function>(user32(), "GetDpiForSystem");
    if (!get) return std::nullopt;
    return get();
}

}  // namespace os
