// How much of the game's own contrast a tinted window keeps. A tint mixed into a window draws every
// level a share of the way towards the tint's colour: its grey surfaces take a cast, and every
// difference between two levels, an item's against its cell's included, shrinks by that share.
#pragma once

#include <string_view>

#include <opencv2/core.hpp>

#include "vision/records.h"

namespace vision {

// The share, 0.3 to 1, of the contrast of the element's template that the window's title keeps
// on the frame: the slope of the title's grey levels over the template's, on the template's flat
// parts, where text drawn heavier or a pixel off does not reach. 1 for a share the capture alone
// may take (0.95 or more), when the title does not follow its template there (another window over
// it, a box that is not the template's) and when the template cannot be read.
double kept_contrast(const cv::Mat& frame, const Box& title_box, std::string_view element);

}  // namespace vision
