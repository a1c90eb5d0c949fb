// Cutting, testing and saving the pictures of a template capture.
#include "app/teach/picture_checks.h"

#include <algorithm>

#include <opencv2/imgproc.hpp>

#include "foundation/file_io.h"
#include "foundation/paths.h"
#include "vision/pixels.h"

namespace app::teach {

namespace {

double share(const cv::Mat& mask) { return static_cast<double>(cv::countNonZero(mask)) / static_cast<double>(mask.total()); }

}  // namespace

std::optional<cv::Mat> _crop(const cv::Mat& frame, int x, int y, int w, int h) {
    x = std::max(0, x);
    y = std::max(0, y);
    w = std::max(1, w);
    h = std::max(1, h);
    cv::Mat cut = vision::cut_copy(frame, x, y, static_cast<long long>(x) + w, static_cast<long long>(y) + h);
    if (cut.empty() || cut.rows < 8 || cut.cols < 16) return std::nullopt;
    return cut;
}

bool _looks_like_title(const std::optional<cv::Mat>& image) {
    if (!image) return false;
    const cv::Mat bgr = vision::as_bgr(*image);
    if (bgr.empty()) return false;
    cv::Mat hsv, light, green;
    cv::cvtColor(bgr, hsv, cv::COLOR_BGR2HSV);
    cv::inRange(hsv, cv::Scalar(0, 0, 151), cv::Scalar(255, 89, 255), light);
    cv::inRange(hsv, cv::Scalar(35, 41, 0), cv::Scalar(95, 255, 255), green);
    return share(light) >= 0.35 && share(green) < 0.35;
}

bool _looks_like_weight(const std::optional<cv::Mat>& image) {
    if (!_looks_like_title(image)) return false;
    cv::Mat grey;
    cv::cvtColor(vision::as_bgr(*image), grey, cv::COLOR_BGR2GRAY);
    return share(grey < 140) >= 0.03;
}

std::optional<std::string> _save(const std::string& name, const std::optional<cv::Mat>& image) {
    if (!image || image->empty()) return std::nullopt;
    const auto path = foundation::paths::user_templates_dir() / foundation::files::from_utf8(name);
    try {
        if (!foundation::paths::write_image(path, *image)) return std::nullopt;
    } catch (const cv::Exception&) {  // the encoder refused the picture: not saved
        return std::nullopt;
    }
    return foundation::files::to_utf8(path);
}

}  // namespace app::teach
