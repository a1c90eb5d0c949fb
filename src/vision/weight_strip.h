// The inventory weight strip: digit glyphs, the strip found by its scale icon, its crop and its ink.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <opencv2/core.hpp>

#include "vision/records.h"

namespace vision {

// Glyph name ("0" to "9", "slash") to its grey image, strokes non-zero; in that order.
using GlyphSet = std::vector<std::pair<std::string, cv::Mat>>;

// Where the strip template's icon matched (x, y), with the size of the whole strip template (w, h).
struct StripBox : Box {
    double score = 0.0;
    bool found = true;

    ordered_json to_json() const;
};

// The glyphs of "weight_digits" in the default templates folder, loaded once per process, also
// when none could be read.
const GlyphSet& _weight_digit_templates();

// The strip by its scale icon, below the title box when one is given, else anywhere; the right-most
// position scoring at least 0.78 wins.
std::optional<StripBox> find_inventory_weight_box(const cv::Mat& frame, const std::optional<Box>& title_box = std::nullopt);

// The strip's pixels, copied: where its template matched, else the configured region below the title.
cv::Mat inventory_weight_crop(const cv::Mat& frame, const Box& title_box);
// The same from a search already made on this frame.
cv::Mat _weight_crop_from(const cv::Mat& frame, const Box& title_box, const std::optional<StripBox>& strip);

// The crop's dark pixels (grey 150 or less) as 255, trimmed to the first and last ink row and column;
// none without ink.
std::optional<cv::Mat> _weight_ink(const cv::Mat& crop);

// The crop left of its first column that is dark from top to bottom: no digit fills the strip's
// height, the edge of a window lying over the strip's far end does. The whole crop without one.
cv::Mat _weight_crop_before_edge(const cv::Mat& crop);

}  // namespace vision
