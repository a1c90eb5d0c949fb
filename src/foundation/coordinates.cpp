// DPI awareness and the mapping of screen points onto absolute input coordinates.
#include "foundation/coordinates.h"

#include <algorithm>

#include "foundation/numbers.h"
#include "os/system.h"

namespace foundation::window {

void enable_dpi_awareness() {
    // The first function that exists ends it; a refused call (awareness already set) is fine.
    if (os::set_process_dpi_awareness_context(os::DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2)) return;
    if (os::set_process_dpi_awareness(os::PROCESS_PER_MONITOR_DPI_AWARE)) return;
    os::set_process_dpi_aware();
}

VirtualScreen virtual_screen() {
    VirtualScreen screen;
    screen.left = os::get_system_metrics(os::SM_XVIRTUALSCREEN);
    screen.top = os::get_system_metrics(os::SM_YVIRTUALSCREEN);
    screen.width = std::max(1, os::get_system_metrics(os::SM_CXVIRTUALSCREEN));
    screen.height = std::max(1, os::get_system_metrics(os::SM_CYVIRTUALSCREEN));
    return screen;
}

namespace {

int to_absolute(double offset, int extent) {
    const double scaled = offset * 65535.0 / extent;
    const std::int64_t rounded = numbers::round_half_even_int(scaled);
    return static_cast<int>(std::clamp<std::int64_t>(rounded, 0, 65535));
}

}  // namespace

AbsolutePoint screen_to_absolute(int x, int y) {
    const VirtualScreen screen = virtual_screen();
    return {to_absolute(static_cast<double>(x) - screen.left, screen.width),
            to_absolute(static_cast<double>(y) - screen.top, screen.height)};
}

}  // namespace foundation::window
