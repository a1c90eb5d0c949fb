// Whether an element's search could end with its box where a blackout around it meets an area, told
// from that area's neighbourhood alone: what lets a reading skip the whole-frame search of a window
// that could only be blacked out elsewhere.
#pragma once

#include <optional>

#include <opencv2/core.hpp>

#include "vision/events.h"

namespace vision {

// The rectangle blacked out around a found box: `pad` pixels on every side, and reaching `extent`
// pixels below the box's top (the box's own height when none).
struct Blackout {
    int pad = 0;
    std::optional<int> extent;
};

// False only when find_event(image, entry.name) cannot report the element found (gates passed) at a
// box whose blackout meets `target`: at every scale the search tries, every position whose
// blackout would meet `target` scores below the element's threshold by more than the rounding of
// any correlation over the element's region can account for. `image`: 8-bit BGR.
bool may_black_out(const cv::Mat& image, const EventEntry& entry, const cv::Rect& target, const Blackout& blackout);

}  // namespace vision
