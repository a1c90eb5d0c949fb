// Comparisons of two weight readings: a rise, a change of the digits, or no change at all. Capture
// noise is no change, and a read-out that reads on one side only is not known to have changed.
#pragma once

#include <optional>

#include <opencv2/core.hpp>

#include "vision/weight_digits.h"

namespace vision {

// Both current weights known and the later one larger.
bool weight_increased(const WeightReading& before, const WeightReading& after);
// Mean difference of the two compare tiles above the capture noise, the later scaled to the
// earlier's size; 0 without tiles.
double weight_pixel_diff(const WeightReading& before, const WeightReading& after);
// The digits changed: both read, the current weights differ; neither read, the compare tiles (of one
// size) differ above the noise by at least min_diff. False without tiles, and when only one side reads.
bool weight_pixels_changed(const WeightReading& before, const WeightReading& after, double min_diff = 1.6);
// Both current weights known and equal, and the tiles differ by less than 1.6; or the earlier
// reading known, the later not, and no sample of the inked tile moved beyond the noise.
bool weight_still_same(const WeightReading& before, const WeightReading& after);
// The left part of the reading's digit image (else of its strip) where the current value stands.
std::optional<cv::Mat> _weight_compare_tile(const WeightReading& reading);

}  // namespace vision
