// The digit reader: slash by correlation, digits by sliding glyph overlap, then the numbers.
#include "vision/weight_digits.h"

#include <algorithm>
#include <climits>

#include <opencv2/imgproc.hpp>

#include "foundation/config.h"
#include "foundation/numbers.h"
#include "vision/progress_crops.h"

namespace vision {

namespace cfg = foundation::config;

namespace {

constexpr double kDigitScore = 0.66;
constexpr double kSlashScore = 0.72;

// The glyph's width once scaled to the ink's height: rounded half to even, at least 3.
int scaled_width(const cv::Mat& glyph, int height) {
    if (glyph.rows == height) return glyph.cols;
    const double exact = static_cast<double>(glyph.cols) * height / glyph.rows;
    return std::max(3, static_cast<int>(foundation::numbers::round_half_even_int(exact)));
}

cv::Mat scaled_glyph(const cv::Mat& glyph, int height) {
    if (glyph.rows == height) return glyph;
    cv::Mat sized;
    cv::resize(glyph, sized, cv::Size(scaled_width(glyph, height), height), 0, 0, cv::INTER_NEAREST);
    return sized;
}

// The glyphs scaled once for one ink image, so a run does not resize them at every column.
GlyphSet scaled_set(const GlyphSet& digits, int height) {
    GlyphSet sized;
    for (const auto& [name, image] : digits) sized.emplace_back(name, scaled_glyph(image, height));
    return sized;
}

GlyphMatch best_scaled_at(const cv::Mat& bw, int x, const GlyphSet& sized) {
    GlyphMatch best{std::nullopt, -1.0, 0};
    for (const auto& [name, glyph] : sized) {
        const int tw = glyph.cols;
        cv::Mat window;
        if (x + tw > bw.cols) {
            const int remain = bw.cols - x;
            if (remain <= 1) continue;
            // Past the ink's right edge the window is ground.
            window = cv::Mat::zeros(bw.rows, tw, bw.type());
            bw.colRange(x, bw.cols).copyTo(window.colRange(0, remain));
        } else {
            window = bw.colRange(x, x + tw);
        }
        const double score = _score_weight_digit(window, glyph);
        if (score > std::get<1>(best)) best = GlyphMatch{name, score, tw};
    }
    return best;
}

GlyphSet without_slash(const GlyphSet& digits) {
    GlyphSet only;
    for (const auto& glyph : digits)
        if (glyph.first != "slash") only.push_back(glyph);
    return only;
}

std::string run_of(const cv::Mat& bw, const GlyphSet& digits) {
    if (bw.empty() || bw.cols < 3) return "";
    const GlyphSet sized = scaled_set(without_slash(digits), bw.rows);
    std::string chars;
    int x = 0;
    while (x < bw.cols - 2) {
        const auto [name, score, width] = best_scaled_at(bw, x, sized);
        if (name && score >= kDigitScore) {
            chars += *name;
            x += *name == "1" ? 4 : 5;
        } else {
            x += 1;
        }
    }
    return chars;
}

// The narrowest ink that can hold a digit, a slash and a digit.
int two_number_width(const GlyphSet& glyphs, int height) {
    int digit = INT_MAX, slash = 0;
    for (const auto& [name, image] : glyphs) {
        if (name == "slash")
            slash = scaled_width(image, height);
        else
            digit = std::min(digit, scaled_width(image, height));
    }
    if (digit == INT_MAX) return INT_MAX;
    return 2 * digit + (slash > 0 ? slash : digit);
}

bool all_digits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<long long> number_of(const std::string& text) {
    if (!all_digits(text)) return std::nullopt;
    try {
        return std::stoll(text);
    } catch (const std::out_of_range&) {
        return std::nullopt;  // more digits than any weight has: not a reading
    }
}

ordered_json number_json(const std::optional<long long>& value) { return value ? ordered_json(*value) : ordered_json(nullptr); }

}  // namespace

ordered_json WeightReading::to_json() const {
    return ordered_json{{"current", number_json(current)},
                        {"maximum", number_json(maximum)},
                        {"text", text},
                        {"crop", image_shape(crop)},
                        {"digits", image_shape(digits)},
                        {"box", box ? box->to_json() : ordered_json(nullptr)}};
}

double _score_weight_digit(const cv::Mat& roi, const cv::Mat& tmpl) {
    if (roi.rows != tmpl.rows || roi.cols != tmpl.cols || roi.type() != tmpl.type() || roi.channels() != 1)
        return -1.0;
    cv::Mat both;
    cv::bitwise_and(roi != 0, tmpl != 0, both);
    const int a = cv::countNonZero(roi);
    const int b = cv::countNonZero(tmpl);
    const int c = cv::countNonZero(both);
    return static_cast<double>(c) / std::max({a, b, 1});
}

GlyphMatch _best_weight_digit(const cv::Mat& bw, int x, const GlyphSet& digits) {
    return best_scaled_at(bw, x, scaled_set(digits, bw.rows));
}

std::optional<int> _find_slash_x(const cv::Mat& bw, const GlyphSet& digits) {
    const auto slash = std::find_if(digits.begin(), digits.end(), [](const auto& g) { return g.first == "slash"; });
    if (slash == digits.end() || bw.cols < 4) return std::nullopt;
    const cv::Mat glyph = scaled_glyph(slash->second, bw.rows);
    if (bw.cols < glyph.cols || bw.type() != glyph.type()) return std::nullopt;
    cv::Mat scores;
    cv::matchTemplate(bw, glyph, scores, cv::TM_CCOEFF_NORMED);
    double top = 0.0;
    cv::Point at;
    cv::minMaxLoc(scores, nullptr, &top, nullptr, &at);
    if (!(top >= kSlashScore)) return std::nullopt;
    return at.x;
}

std::string _read_digit_run(const cv::Mat& bw, const GlyphSet& digits) { return run_of(bw, digits); }

WeightText _read_weight_text(const cv::Mat& crop, const GlyphSet& glyphs) {
    // What a window's edge cut short may have lost digits: the maximum right of the slash, or
    // the current value when no slash is left.
    const cv::Mat visible = _weight_crop_before_edge(crop);
    const bool cut = visible.cols < crop.cols;
    const auto bw = _weight_ink(visible);
    if (!bw || glyphs.empty()) return {};
    if (const auto slash_x = _find_slash_x(*bw, glyphs)) {
        const std::string left = run_of(bw->colRange(0, *slash_x), glyphs);
        const std::string right =
            !cut && *slash_x + 3 < bw->cols ? run_of(bw->colRange(*slash_x + 3, bw->cols), glyphs) : "";
        if (!left.empty() || !right.empty()) return {right.empty() ? left : left + "/" + right, false};
    }
    // Read as one run, two numbers and a slash the reader missed would run together.
    return {run_of(*bw, glyphs), cut || bw->cols >= two_number_width(glyphs, bw->rows)};
}

std::string _read_weight_digits(const cv::Mat& crop) { return _read_weight_text(crop, _weight_digit_templates()).text; }

std::pair<std::optional<long long>, std::optional<long long>> _weight_numbers(const WeightText& read) {
    const auto slash = read.text.find('/');
    if (slash != std::string::npos) return {number_of(read.text.substr(0, slash)), number_of(read.text.substr(slash + 1))};
    // Two numbers run together would pass for one huge current weight and a rise that never happened.
    if (read.ambiguous) return {std::nullopt, std::nullopt};
    return {number_of(read.text), std::nullopt};
}

WeightReading read_inventory_weight(const cv::Mat& frame, const Box& title_box) {
    WeightReading reading;
    reading.box = find_inventory_weight_box(frame, title_box);
    reading.crop = _weight_crop_from(frame, title_box, reading.box);
    const int icon_w = std::max(0, cfg::INVENTORY_WEIGHT_ICON_W.get());
    reading.digits = reading.crop;
    if (!reading.crop.empty() && reading.crop.cols > icon_w + 40)
        reading.digits = reading.crop.colRange(icon_w, reading.crop.cols).clone();

    const WeightText read = _read_weight_text(reading.digits, _weight_digit_templates());
    reading.text = read.text;
    std::tie(reading.current, reading.maximum) = _weight_numbers(read);
    return reading;
}

std::string format_inventory_weight(const WeightReading& reading) {
    if (reading.current && reading.maximum)
        return std::to_string(*reading.current) + "/" + std::to_string(*reading.maximum);
    if (reading.current) return std::to_string(*reading.current);
    if (!reading.text.empty()) return reading.text;
    return "อ่านไม่ได้";
}

}  // namespace vision
