// The weight change tests on the current value and on the compare tiles.
#include "vision/weight_change.h"

#include <algorithm>

#include <opencv2/imgproc.hpp>

#include "vision/pixels.h"

namespace vision {

std::optional<cv::Mat> _weight_compare_tile(const WeightReading& reading) {
    cv::Mat image = as_bgr(reading.digits);
    if (image.empty()) image = as_bgr(reading.crop);
    if (image.empty()) return std::nullopt;
    const int width = std::max(12, scaled(image.cols, 0.5));
    return image.colRange(0, std::min(width, image.cols)).clone();
}

bool weight_increased(const WeightReading& before, const WeightReading& after) {
    return before.current && after.current && *after.current > *before.current;
}

double weight_pixel_diff(const WeightReading& before, const WeightReading& after) {
    const auto old_tile = _weight_compare_tile(before);
    auto new_tile = _weight_compare_tile(after);
    if (!old_tile || !new_tile) return 0.0;
    if (!same_shape(*old_tile, *new_tile)) {
        cv::Mat sized;
        cv::resize(*new_tile, sized, old_tile->size(), 0, 0, cv::INTER_NEAREST);
        new_tile = sized;
    }
    return mean_abs_diff_above(*old_tile, *new_tile, kReadoutNoise);
}

bool weight_pixels_changed(const WeightReading& before, const WeightReading& after, double min_diff) {
    const auto old_tile = _weight_compare_tile(before);
    const auto new_tile = _weight_compare_tile(after);
    if (!old_tile || !new_tile) return false;
    if (before.current && after.current) return *before.current != *after.current;
    // Digits read on one side only: the other shows something else there (another window, the
    // cursor), not a new weight. Tiles of another size come from a strip found another way.
    if (before.current || after.current || !same_shape(*old_tile, *new_tile)) return false;
    return mean_abs_diff_above(*old_tile, *new_tile, kReadoutNoise) >= min_diff;
}

bool weight_still_same(const WeightReading& before, const WeightReading& after) {
    if (before.current && after.current)
        return *before.current == *after.current && weight_pixel_diff(before, after) < 1.6;
    if (!before.current) return false;
    // The later strip no longer reads, as when the drag raised a window over its far end: the
    // current value is where it was when not one sample of its tile moved beyond the noise.
    const auto old_tile = _weight_compare_tile(before);
    const auto new_tile = _weight_compare_tile(after);
    return old_tile && new_tile && same_shape(*old_tile, *new_tile) && _weight_ink(*old_tile) &&
           mean_abs_diff_above(*old_tile, *new_tile, kReadoutNoise) == 0.0;
}

}  // namespace vision
