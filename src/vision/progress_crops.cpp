// Read-out crops at configured offsets from the inventory title, and their change test.
#include "vision/progress_crops.h"

#include "foundation/config.h"
#include "vision/pixels.h"

namespace vision {

namespace cfg = foundation::config;

ordered_json image_shape(const cv::Mat& image) {
    return ordered_json::array({image.rows, image.cols, image.channels()});
}

ordered_json ProgressCrops::to_json() const {
    return ordered_json{{"slots", image_shape(slots)}, {"weight", image_shape(weight)}};
}

cv::Mat _crop_roi(const cv::Mat& frame, const Box& title_box, const std::array<int, 4>& roi) {
    const long long x = static_cast<long long>(title_box.x) + roi[0];
    const long long y = static_cast<long long>(title_box.y) + roi[1];
    return cut_copy(as_bgr(frame), x, y, x + roi[2], y + roi[3]);
}

ProgressCrops inventory_progress(const cv::Mat& frame, const Box& title_box) {
    return ProgressCrops{_crop_roi(frame, title_box, cfg::INVENTORY_SLOTS_ROI.get()),
                         _crop_roi(frame, title_box, cfg::INVENTORY_WEIGHT_ROI.get())};
}

bool progress_changed(const ProgressCrops& before, const ProgressCrops& after, double min_diff) {
    for (const auto member : {&ProgressCrops::slots, &ProgressCrops::weight}) {
        const cv::Mat& old_image = before.*member;
        const cv::Mat& new_image = after.*member;
        if (old_image.empty() || new_image.empty()) continue;
        if (!same_shape(old_image, new_image) || old_image.type() != new_image.type()) return true;
        if (mean_abs_diff_above(old_image, new_image, kReadoutNoise) >= min_diff) return true;
    }
    return false;
}

}  // namespace vision
