// The confirm button of a game message box: template-free first, then by its template.
#pragma once

#include <opencv2/core.hpp>

#include "vision/records.h"

namespace vision {

// A white box of message-box proportions with a light-grey button in its lower-right part; the
// lowest such button wins.
Hit find_message_confirm_button(const cv::Mat& frame);

// find_message_confirm_button, else the "game_notice_confirm" template at its own size on a copy
// without the auto-attack corner, accepted only on a message box's white face.
Hit find_notice_confirm(const cv::Mat& frame);

}  // namespace vision
