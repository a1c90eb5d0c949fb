// Comparisons of two weight readings: a rise, a change of the digit pixels, or no change at all.
#pragma once

#include <optional>

#include <opencv2/core.hpp>

#include "vision/weight_digits.h"

namespace vision {

// Both current weights known and the later one larger.
bool weight_increased(const WeightReading& before, const WeightReading& after);
// Mean difference of the two compare tiles, the later scaled to the earlier's size; 0 without tiles.
double weight_pixel_diff(const WeightReading& before, const WeightReading& after);
// The compare tiles differ in size, or by at least min_diff; false without tiles.
bool weight_pixels_changed(const WeightReading& before, const WeightReading& after, double min_diff = 1.6);
// Both current weights known and equal, and the tiles differ by less than 1.6.
bool weight_still_same(const WeightReading& before, const WeightReading& after);
// The left part of the reading's digit image (else of its strip) where the current value stands.
std::optional<cv::Mat> _weight_compare_tile(const WeightReading& reading);

}  // namespace vision
