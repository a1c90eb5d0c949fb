// How progress lines write values: numbers, scores, flags, None, points, lists and records.
#pragma once

#include <string>

#include "foundation/json.h"
#include "os/types.h"
#include "vision/records.h"

namespace flows::actions {

using foundation::ordered_json;

// A value as the lines show it: whole numbers plainly, other numbers in their shortest form that
// reads back the same with at least one decimal (0.9, 0.873, 1.0), True/False, None, lists in
// brackets and records in braces with quoted keys, in their order.
std::string show(const ordered_json& value);
// A pair of coordinates: "(x, y)".
std::string show(const os::Point& point);
std::string show(const vision::Point& point);

}  // namespace flows::actions
