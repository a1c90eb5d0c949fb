// Glyph loading, the strip search by its icon, the strip crop and its ink.
#include "vision/weight_strip.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "foundation/config.h"
#include "foundation/paths.h"
#include "vision/pixels.h"
#include "vision/progress_crops.h"
#include "vision/template_store.h"

namespace vision {

namespace cfg = foundation::config;
namespace fs = std::filesystem;

ordered_json StripBox::to_json() const {
    return ordered_json{{"x", x}, {"y", y}, {"w", w}, {"h", h}, {"score", score}, {"found", found}};
}

namespace {

GlyphSet load_glyphs() {
    GlyphSet glyphs;
    for (const char* name : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "slash"}) {
        const fs::path path = TEMPLATES_DIR / "weight_digits" / (std::string(name) + ".png");
        std::error_code error;
        if (!fs::is_regular_file(path, error)) continue;
        const auto image = foundation::paths::read_image(path, cv::IMREAD_GRAYSCALE);
        if (image && !image->empty()) glyphs.emplace_back(name, *image);
    }
    return glyphs;
}

}  // namespace

const GlyphSet& _weight_digit_templates() {
    static const GlyphSet glyphs = load_glyphs();
    return glyphs;
}

std::optional<StripBox> find_inventory_weight_box(const cv::Mat& frame, const std::optional<Box>& title_box) {
    const cv::Mat image = as_bgr(frame);
    const fs::path path = template_path("inventory_weight.png");
    std::error_code error;
    if (image.empty() || !fs::exists(path, error)) return std::nullopt;
    const auto strip = colour_template(path);
    if (!strip) return std::nullopt;
    const int icon_w = std::clamp(cfg::INVENTORY_WEIGHT_ICON_W.get(), 1, strip->cols);
    const cv::Mat icon = strip->colRange(0, icon_w);

    long long x0 = 0, y0 = 0, x1 = image.cols, y1 = image.rows;
    if (title_box) {
        const Box& t = *title_box;
        x0 = std::max(0LL, t.x - 4LL);
        y0 = std::max(0LL, t.y + 120LL);
        x1 = std::min<long long>(image.cols, static_cast<long long>(t.x) + std::max(280, t.w) + 8);
        y1 = std::min<long long>(image.rows, t.y + 230LL);
    }
    const cv::Mat area = cut(image, x0, y0, x1, y1);
    if (area.empty() || area.rows < icon.rows || area.cols < icon.cols) return std::nullopt;

    cv::Mat scores;
    cv::matchTemplate(area, icon, scores, cv::TM_CCOEFF_NORMED);
    // Any position at 0.78 or more qualifies; the right-most, then the top-most, is the strip.
    for (int x = scores.cols - 1; x >= 0; --x) {
        for (int y = 0; y < scores.rows; ++y) {
            const float score = scores.at<float>(y, x);
            if (std::isfinite(score) && score >= 0.78)
                return StripBox{{static_cast<int>(x0) + x, static_cast<int>(y0) + y, strip->cols, strip->rows}, score, true};
        }
    }
    return std::nullopt;
}

cv::Mat _weight_crop_from(const cv::Mat& frame, const Box& title_box, const std::optional<StripBox>& strip) {
    const cv::Mat image = as_bgr(frame);
    if (strip) {
        const cv::Mat crop = cut(image, strip->x, strip->y, static_cast<long long>(strip->x) + strip->w,
                                 static_cast<long long>(strip->y) + strip->h);
        if (!crop.empty()) return crop.clone();
    }
    auto roi = cfg::INVENTORY_WEIGHT_ROI.get();
    const int max_w = std::max(40, title_box.w - roi[0] - 2);
    roi[2] = std::min(roi[2], max_w);
    return _crop_roi(image, title_box, roi);
}

cv::Mat inventory_weight_crop(const cv::Mat& frame, const Box& title_box) {
    return _weight_crop_from(frame, title_box, find_inventory_weight_box(frame, title_box));
}

namespace {

// 255 where the crop is dark (grey 150 or less), 0 elsewhere; empty for a crop of another kind.
cv::Mat dark_pixels(const cv::Mat& crop) {
    if (crop.empty() || crop.dims != 2 || crop.depth() != CV_8U) return {};
    cv::Mat grey;
    if (crop.channels() == 3 || crop.channels() == 4)
        cv::cvtColor(crop, grey, cv::COLOR_BGR2GRAY);
    else if (crop.channels() == 1)
        grey = crop;
    else
        return {};
    cv::Mat ink;
    cv::threshold(grey, ink, 150, 255, cv::THRESH_BINARY_INV);
    return ink;
}

}  // namespace

std::optional<cv::Mat> _weight_ink(const cv::Mat& crop) {
    const cv::Mat ink = dark_pixels(crop);
    if (ink.empty()) return std::nullopt;
    std::vector<cv::Point> points;
    cv::findNonZero(ink, points);
    if (points.empty()) return std::nullopt;
    return ink(cv::boundingRect(points)).clone();
}

cv::Mat _weight_crop_before_edge(const cv::Mat& crop) {
    const cv::Mat ink = dark_pixels(crop);
    for (int x = 0; x < ink.cols; ++x)
        if (cv::countNonZero(ink.col(x)) == ink.rows) return crop.colRange(0, x);
    return crop;
}

}  // namespace vision
