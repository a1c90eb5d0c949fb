// Drag interpolation in whole pixels.
#include "input/drag_steps.h"

#include <cstdint>

#include "foundation/numbers.h"

namespace input {

os::Point drag_step(int x1, int y1, int x2, int y2, int index, int steps) {
    using foundation::numbers::floor_div;
    return {static_cast<int>(x1 + floor_div(static_cast<std::int64_t>(x2 - x1) * index, steps)),
            static_cast<int>(y1 + floor_div(static_cast<std::int64_t>(y2 - y1) * index, steps))};
}

}  // namespace input
