// The used-slots and weight read-outs below the inventory grid, cut out and compared.
#pragma once

#include <array>

#include <opencv2/core.hpp>

#include "vision/records.h"

namespace vision {

struct ProgressCrops {
    cv::Mat slots;   // copies; empty when the region lies outside the frame
    cv::Mat weight;

    ordered_json to_json() const;  // the crops' sizes
};

// The region (dx, dy, w, h) from the title box's top-left corner, cut to the frame and copied.
cv::Mat _crop_roi(const cv::Mat& frame, const Box& title_box, const std::array<int, 4>& roi);

ProgressCrops inventory_progress(const cv::Mat& frame, const Box& title_box);

// Either read-out differs in size or by a mean difference of at least min_diff above the capture
// noise; an empty side is passed over.
bool progress_changed(const ProgressCrops& before, const ProgressCrops& after, double min_diff = 2.5);

// An image's shape as [rows, columns, channels], how records show the images they hold.
ordered_json image_shape(const cv::Mat& image);

}  // namespace vision
