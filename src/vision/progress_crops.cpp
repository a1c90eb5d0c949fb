// Read-out crops at configured offsets from the inventory title, and their change test.
#include "vision/progress_crops.h"

#include <opencv2/imgproc.hpp>

#include "foundation/config.h"
#include "vision/pixels.h"
#include "vision/window_overlap.h"

namespace vision {

namespace cfg = foundation::config;

namespace {

constexpr int kBand = 3;  // how far around a read-out its band reaches, inside the window

// The read-out's surroundings within the inventory window, copied, with the read-out blanked.
cv::Mat band_of(const cv::Mat& frame, const Box& title_box, const std::array<int, 4>& roi) {
    const Box window = inventory_window_box(title_box);
    const cv::Rect readout{title_box.x + roi[0], title_box.y + roi[1], roi[2], roi[3]};
    const cv::Rect grown = cv::Rect(readout.x - kBand, readout.y - kBand, readout.width + 2 * kBand,
                                    readout.height + 2 * kBand) &
                           cv::Rect(window.x, window.y, window.w, window.h);
    cv::Mat band = cut_copy(as_bgr(frame), grown.x, grown.y, grown.br().x, grown.br().y);
    if (band.empty()) return band;
    // The part of the frame the copy starts at: the grown rectangle cut to the frame.
    const cv::Point origin{std::max(grown.x, 0), std::max(grown.y, 0)};
    cv::rectangle(band, cv::Rect(readout.tl() - origin, readout.size()), cv::Scalar::all(0), cv::FILLED);
    return band;
}

// Nothing came over the read-out or left it: the bands are of one size and no sample moved beyond
// the capture noise.
bool band_kept(const cv::Mat& before, const cv::Mat& after) {
    if (before.empty() || after.empty() || !same_shape(before, after)) return false;
    cv::Mat diff;
    cv::absdiff(before, after, diff);
    double most = 0.0;
    cv::minMaxLoc(diff.reshape(1), nullptr, &most);
    return most <= kReadoutNoise;
}

}  // namespace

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
    const auto slots = cfg::INVENTORY_SLOTS_ROI.get();
    const auto weight = cfg::INVENTORY_WEIGHT_ROI.get();
    return ProgressCrops{_crop_roi(frame, title_box, slots), _crop_roi(frame, title_box, weight),
                         band_of(frame, title_box, slots), band_of(frame, title_box, weight)};
}

ProgressCrops in_view(const ProgressCrops& before, ProgressCrops after) {
    if (!band_kept(before.slots_band, after.slots_band)) after.slots = cv::Mat();
    if (!band_kept(before.weight_band, after.weight_band)) after.weight = cv::Mat();
    return after;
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
