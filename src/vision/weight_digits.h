// Reading the inventory weight ("10355/24300") from the strip's ink with the digit glyphs.
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include <opencv2/core.hpp>

#include "vision/records.h"
#include "vision/weight_strip.h"

namespace vision {

struct WeightReading {
    std::optional<long long> current;
    std::optional<long long> maximum;
    std::string text;
    cv::Mat crop;    // the strip
    cv::Mat digits;  // the strip without its scale icon, or the strip when too narrow for that
    std::optional<StripBox> box;

    ordered_json to_json() const;  // images as their shapes
};

// (glyph name or none, overlap score, glyph width)
using GlyphMatch = std::tuple<std::optional<std::string>, double, int>;

WeightReading read_inventory_weight(const cv::Mat& frame, const Box& title_box);

// "current/maximum", else the current value, else the text read, else "อ่านไม่ได้".
std::string format_inventory_weight(const WeightReading& reading);

// The text read from a crop with the process's glyphs.
std::string _read_weight_digits(const cv::Mat& crop);
std::optional<int> _find_slash_x(const cv::Mat& bw, const GlyphSet& digits);
std::string _read_digit_run(const cv::Mat& bw, const GlyphSet& digits);
GlyphMatch _best_weight_digit(const cv::Mat& bw, int x, const GlyphSet& digits);
// Shared ink pixels over the larger ink count of the two; -1 for images of other dimensions.
double _score_weight_digit(const cv::Mat& roi, const cv::Mat& tmpl);

// What the digit reader made of a crop: the text, and whether it could still hide two numbers run
// together (read as one run, with ink wide enough for a number, a slash and a number) or a number
// cut short (read as one run up to a window's edge lying over the strip).
struct WeightText {
    std::string text;
    bool ambiguous = false;
};
WeightText _read_weight_text(const cv::Mat& crop, const GlyphSet& glyphs);

// The current and maximum weights a text stands for; an ambiguous run gives no current.
std::pair<std::optional<long long>, std::optional<long long>> _weight_numbers(const WeightText& read);

}  // namespace vision
