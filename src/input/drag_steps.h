// The points a drag passes through, shared by both input paths.
#pragma once

#include "os/types.h"

namespace input {

// The index-th of `steps` points from (x1, y1) to (x2, y2); the product is formed first and the
// quotient rounded toward minus infinity, so the last step lands exactly on the end.
os::Point drag_step(int x1, int y1, int x2, int y2, int index, int steps);

}  // namespace input
