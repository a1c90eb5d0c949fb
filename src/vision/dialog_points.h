// The storage-selection dialog's click points, and their drawing for a diagnostic screenshot.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <opencv2/core.hpp>

#include "vision/records.h"

namespace vision {

// Point name to its place as fractions (rx, ry) of the dialog box, in drawing order.
struct ClickRatio {
    std::string name;
    double rx;
    double ry;
};
extern const std::vector<ClickRatio> CLICK_RATIOS;

using NamedPoints = std::vector<std::pair<std::string, Point>>;

// "option1", "option2", "confirm" and "cancel" for the dialog at `box`.
NamedPoints dialog_points(const Box& box);

// A copy of the frame with the box outlined and each point drawn as a dot with its name.
cv::Mat annotate_dialog(const cv::Mat& frame, const Box& box, const NamedPoints& points);

ordered_json to_json(const NamedPoints& points);

}  // namespace vision
