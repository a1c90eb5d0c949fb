// A second look at a box of text whose strokes drift from the template's (drawn heavier, a pixel
// off): the template and the frame both blurred, so that the layout counts and the strokes do not.
#pragma once

#include <filesystem>

#include <opencv2/core.hpp>

#include "vision/records.h"

namespace vision {

// The normalised correlation of the template, scaled to the box, with the frame under the box, both
// grey and blurred over 5 by 5 pixels; 0 when the box is not wholly inside the frame or the
// template cannot be read.
double blurred_score(const cv::Mat& frame, const std::filesystem::path& templ, const Box& box);

// A text box's miss that came close (its score at least `weak_floor`, no gate refused it) taken as
// a weak match when the blurred look scores `min_score`; the hit unchanged otherwise.
Hit through_text_drift(const cv::Mat& frame, const Hit& hit, const std::filesystem::path& templ, double min_score,
                       double weak_floor);

}  // namespace vision
