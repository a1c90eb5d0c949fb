// The quantity dialog's confirm button, never mistaken for a game notice's confirm button.
#pragma once

#include <opencv2/core.hpp>

#include "vision/records.h"

namespace vision {

// The "quantity_confirm" match, else the "game_notice_confirm" match, accepted only with its top
// in rows 80 to 520 and outside the band of a game notice on the same frame.
Hit find_quantity_confirm(const cv::Mat& frame);

}  // namespace vision
