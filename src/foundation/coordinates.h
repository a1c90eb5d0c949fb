// The physical-pixel space of the virtual desktop: DPI awareness and absolute input coordinates.
#pragma once

#include "os/types.h"

namespace foundation::window {

// A point in physical pixels of the virtual desktop; negative left of or above the primary monitor.
using ScreenPoint = os::Point;

struct VirtualScreen {
    int left = 0;
    int top = 0;
    int width = 1;   // at least 1
    int height = 1;  // at least 1
};

// Absolute mouse coordinates over the virtual desktop, each 0..65535.
struct AbsolutePoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const AbsolutePoint&, const AbsolutePoint&) = default;
};

// Makes the process per-monitor DPI aware by the first of three ways that can be called.
void enable_dpi_awareness();
// The virtual desktop's rectangle, read afresh.
VirtualScreen virtual_screen();
// Maps a screen point onto 0..65535, rounding half to even, clamped.
AbsolutePoint screen_to_absolute(int x, int y);

}  // namespace foundation::window
