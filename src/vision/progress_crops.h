// The used-slots and weight read-outs below the inventory grid, cut out and compared.
#pragma once

#include <array>

#include <opencv2/core.hpp>

#include "vision/records.h"

namespace vision {

struct ProgressCrops {
    cv::Mat slots;   // copies; empty when the region lies outside the frame
    cv::Mat weight;
    // The window's own pixels in a band around each read-out, the read-out itself blanked: what
    // comes over a read-out or leaves it crosses its band, or covers it whole.
    cv::Mat slots_band{};
    cv::Mat weight_band{};

    ordered_json to_json() const;  // the crops' sizes
};

// The region (dx, dy, w, h) from the title box's top-left corner, cut to the frame and copied.
cv::Mat _crop_roi(const cv::Mat& frame, const Box& title_box, const std::array<int, 4>& roi);

ProgressCrops inventory_progress(const cv::Mat& frame, const Box& title_box);

// Either read-out differs in size or by a mean difference of at least min_diff above the capture
// noise; an empty side is passed over.
bool progress_changed(const ProgressCrops& before, const ProgressCrops& after, double min_diff = 2.5);

// `after` with every read-out emptied that did not stay in view since `before`: its band differs
// (a sample moved beyond the capture noise), so another window lies over it on one side only, or
// it was cut at a box the window has left. An emptied read-out is no evidence of a change.
ProgressCrops in_view(const ProgressCrops& before, ProgressCrops after);

// An image's shape as [rows, columns, channels], how records show the images they hold.
ordered_json image_shape(const cv::Mat& image);

}  // namespace vision
