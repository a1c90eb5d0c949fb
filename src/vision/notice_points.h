// Click points of a Kafra notice, and the two pixel tests behind the message-box button search.
#pragma once

#include <optional>

#include <opencv2/core.hpp>

#include "vision/records.h"

namespace vision {

Point notice_click_point(const Box& box);
// The click point moved at least 24 px left of the storage box, never within 20 px of the notice's left edge.
Point notice_raise_point(const Box& notice_box, const std::optional<Box>& storage_box = std::nullopt);
Point notice_ok_point(const Box& box);
// The close button at its fixed place; the storage box does not move it.
Point notice_close_point(const Box& notice_box, const std::optional<Box>& storage_box = std::nullopt);
// The lower right part of the notice where its close button is looked for.
Box notice_close_search_box(const Box& notice_box);

// A copy of the frame with its top-right corner (the auto-attack button) black.
cv::Mat _hides_auto_attack(const cv::Mat& frame);
// A button at `box` sits on a message box's white face: at least 40 % white up and left of it,
// and not in the top-right corner of the screen.
bool _confirm_sits_on_message(const cv::Mat& frame, const Box& box);

}  // namespace vision
