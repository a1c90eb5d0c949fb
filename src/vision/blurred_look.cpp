// The blurred second look at a box of text.
#include "vision/blurred_look.h"

#include <opencv2/imgproc.hpp>

#include "vision/pixels.h"
#include "vision/template_store.h"

namespace vision {

double blurred_score(const cv::Mat& frame, const std::filesystem::path& templ, const Box& box) {
    const cv::Mat image = as_bgr(frame);
    const auto grey_templ = grey_template(templ);
    if (image.empty() || !grey_templ || box.w < 2 || box.h < 2) return 0.0;
    if (box.x < 0 || box.y < 0 || box.x + box.w > image.cols || box.y + box.h > image.rows) return 0.0;
    cv::Mat seen, expected, result;
    cv::cvtColor(image(cv::Rect(box.x, box.y, box.w, box.h)), seen, cv::COLOR_BGR2GRAY);
    cv::resize(*grey_templ, expected, seen.size(), 0, 0, cv::INTER_AREA);
    cv::GaussianBlur(seen, seen, {5, 5}, 0);
    cv::GaussianBlur(expected, expected, {5, 5}, 0);
    cv::matchTemplate(seen, expected, result, cv::TM_CCOEFF_NORMED);
    return result.at<float>(0, 0);
}

Hit through_text_drift(const cv::Mat& frame, const Hit& hit, const std::filesystem::path& templ, double min_score,
                       double weak_floor) {
    if (hit.found || hit.ignored || hit.error || !hit.box || hit.score < weak_floor) return hit;
    if (blurred_score(frame, templ, *hit.box) < min_score) return hit;
    Hit weak = hit;
    weak.found = true;
    weak.confirmed = true;
    weak.fallback = "weak-template";
    return weak;
}

}  // namespace vision
