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
    return mean_abs_diff(*old_tile, *new_tile);
}

bool weight_pixels_changed(const WeightReading& before, const WeightReading& after, double min_diff) {
    const auto old_tile = _weight_compare_tile(before);
    const auto new_tile = _weight_compare_tile(after);
    if (!old_tile || !new_tile) return false;
    if (!same_shape(*old_tile, *new_tile)) return true;
    return mean_abs_diff(*old_tile, *new_tile) >= min_diff;
}

bool weight_still_same(const WeightReading& before, const WeightReading& after) {
    if (!before.current || !after.current || *before.current != *after.current) return false;
    return weight_pixel_diff(before, after) < 1.6;
}

}  // namespace vision
