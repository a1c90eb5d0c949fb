// The boundary's system facts on the simulated desktop: tick count, administrator test, DPI,
// screen metrics and the registry.
#include "os/system.h"

#include <cmath>

#include "sim/desktop_impl.h"

namespace os {

std::uint64_t get_tick_count64() {
    auto& d = sim::desk();
    std::lock_guard g(d.m);
    double seconds = d.uptime_at_start + (d.now_monotonic() - 1000.0);
    return seconds <= 0 ? 0 : static_cast<std::uint64_t>(std::llround(seconds * 1000.0));
}

std::string get_system_directory() {
    auto& d = sim::desk();
    std::lock_guard g(d.m);
    return d.system_directory;
}

bool is_user_an_admin() {
    auto& d = sim::desk();
    std::lock_guard g(d.m);
    return d.admin;
}

std::optional<bool> set_process_dpi_awareness_context(std::intptr_t context) {
    auto& d = sim::desk();
    std::lock_guard g(d.m);
    if (!d.dpi_context_function) return std::nullopt;
    d.dpi_calls.push_back("SetProcessDpiAwarenessContext");
    bool ok = !d.dpi_aware && context == DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2;
    d.dpi_aware = d.dpi_aware || ok;
    return ok;
}

std::optional<bool> set_process_dpi_awareness(int awareness) {
    auto& d = sim::desk();
    std::lock_guard g(d.m);
    if (!d.dpi_shcore_function) return std::nullopt;
    d.dpi_calls.push_back("SetProcessDpiAwareness");
    bool ok = !d.dpi_aware && awareness >= 0 && awareness <= 2;
    d.dpi_aware = d.dpi_aware || ok;
    return ok;
}

bool set_process_dpi_aware() {
    auto& d = sim::desk();
    std::lock_guard g(d.m);
    d.dpi_calls.push_back("SetProcessDPIAware");
    d.dpi_aware = true;
    return true;
}

std::optional<unsigned> get_dpi_for_window(Hwnd hwnd) {
    auto& d = sim::desk();
    std::lock_guard g(d.m);
    sim::SimWindow* w = d.window(hwnd);
    if (!w) return 0u;
    return w->dpi.value_or(d.system_dpi);
}

std::optional<unsigned> get_dpi_for_system() {
    auto& d = sim::desk();
    std::lock_guard g(d.m);
    return d.system_dpi;
}

int get_system_metrics(int index) {
    auto& d = sim::desk();
    std::lock_guard g(d.m);
    const Rect& v = d.vscreen;
    switch (index) {
        case SM_XVIRTUALSCREEN: return v.left;
        case SM_YVIRTUALSCREEN: return v.top;
        case SM_CXVIRTUALSCREEN: return v.width();
        case SM_CYVIRTUALSCREEN: return v.height();
        case SM_CXSCREEN: return v.right > 0 ? v.right : 0;
        case SM_CYSCREEN: return v.bottom > 0 ? v.bottom : 0;
        default: return 0;
    }
}

std::optional<std::uint64_t> reg_query_number(RegistryRoot root, const std::string& subkey, const std::string& value) {
    auto& d = sim::desk();
    std::lock_guard g(d.m);
    auto it = d.registry.find({root, subkey, value});
    if (it == d.registry.end()) {
        set_last_error(ERROR_FILE_NOT_FOUND);
        return std::nullopt;
    }
    return it->second;
}

}  // namespace os
