// Template-free placing of the storage and inventory windows from the white panel under their title.
#pragma once

#include <optional>

#include <opencv2/core.hpp>

#include "vision/records.h"

namespace vision {

// The title band (22 px high) above the tallest stack of light rows that start and end at about
// the same columns; none when no stack is tall enough. Rows are read from min_x on; a light stretch
// that is already light left of min_x belongs to a window lying across that column and is skipped.
std::optional<Box> _white_panel_box(const cv::Mat& frame, int min_x = 0, std::optional<int> max_x = std::nullopt,
                                    int min_run = 200, int max_run = 380);

// Hits with "method" "panel" and score 0.5 when found.
Hit find_storage_panel_fallback(const cv::Mat& frame);
Hit find_inventory_panel_fallback(const cv::Mat& frame);

}  // namespace vision
