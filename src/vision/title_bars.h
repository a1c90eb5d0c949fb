// Window title bars grown from a title match, and the close points derived from them.
#pragma once

#include <optional>

#include <opencv2/core.hpp>

#include "vision/records.h"

namespace vision {

// The title match grown sideways over the light chrome of its bar, along one sampled row.
Box expand_window_title(const cv::Mat& frame, const Box& title_box, int max_width = 320, int max_left = 80,
                        std::optional<int> stop_x = std::nullopt);

// The cross at the right end of the bar: of the grown bar with a frame, of the title box without.
Point title_close_point(const Box& title_box, const cv::Mat& frame = cv::Mat());

// The storage window's own close button, looked for by template in the area far below its title
// where it stands; not found when no match there lies more than 200 px below the bar.
Hit find_storage_close_button(const cv::Mat& frame, const Box& title_box);

// The storage window's close button far below its title, by template, else a fixed point.
Point storage_close_target(const cv::Mat& frame, const Box& title_box);

}  // namespace vision
