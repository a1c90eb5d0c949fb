// A small pixel font for the weight reader's tests: digits 4 wide ("1" 3 wide), a slash, 7 high,
// drawn one column apart as the game draws its weight read-out.
#pragma once

#include <string>

#include <opencv2/core.hpp>

#include "vision/weight_strip.h"

namespace vision_test {

// One glyph in the form of the ink image: strokes 255, ground 0. `name` is "0" to "9" or "slash".
cv::Mat weight_glyph(const std::string& name);
// All eleven glyphs, or those whose names are not in `leave_out`.
vision::GlyphSet weight_glyphs(const std::string& leave_out = "");
// The read-out as the strip shows it: dark ink on a light ground, 2 px margins, no icon.
cv::Mat weight_strip_image(const std::string& text);

}  // namespace vision_test
