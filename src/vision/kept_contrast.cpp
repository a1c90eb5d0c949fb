// The tint's share told by a window's title against its template.
#include "vision/kept_contrast.h"

#include <algorithm>

#include <opencv2/imgproc.hpp>

#include "vision/events.h"
#include "vision/pixels.h"
#include "vision/template_store.h"

namespace vision {

namespace {

constexpr double kEdge = 40.0;       // a template gradient above this is an edge: text, outlines
constexpr int kEdgeReach = 2;        // how far text drawn heavier or a pixel off reaches from it
constexpr double kMinSpread = 4.0;   // grey levels the flat parts must spread over to tell a slope
constexpr double kMinFollow = 0.9;   // correlation of the title with its template on the flat parts
constexpr double kLeast = 0.3;
constexpr double kWhole = 0.95;      // what capture noise and scaling may take from an untinted title

}  // namespace

double kept_contrast(const cv::Mat& frame, const Box& title_box, std::string_view element) {
    const std::optional<cv::Mat> templ = grey_template(spec_path(event_entry(element)));
    const cv::Mat title = cut_box(as_bgr(frame), title_box);
    if (!templ || title.empty() || title.cols != title_box.w || title.rows != title_box.h) return 1.0;
    cv::Mat seen, drawn;
    cv::cvtColor(title, seen, cv::COLOR_BGR2GRAY);
    cv::resize(*templ, drawn, seen.size(), 0, 0, cv::INTER_AREA);

    cv::Mat dx, dy, gradient;
    cv::Sobel(drawn, dx, CV_32F, 1, 0);
    cv::Sobel(drawn, dy, CV_32F, 0, 1);
    cv::magnitude(dx, dy, gradient);
    cv::Mat near_edge = gradient > kEdge;
    const int reach = 2 * kEdgeReach + 1;
    cv::dilate(near_edge, near_edge, cv::getStructuringElement(cv::MORPH_RECT, {reach, reach}));
    const cv::Mat flat = near_edge == 0;
    if (cv::countNonZero(flat) == 0) return 1.0;

    cv::Mat x, y;
    drawn.convertTo(x, CV_64F);
    seen.convertTo(y, CV_64F);
    cv::Scalar x_mean, x_spread, y_mean, y_spread;
    cv::meanStdDev(x, x_mean, x_spread, flat);
    cv::meanStdDev(y, y_mean, y_spread, flat);
    if (x_spread[0] < kMinSpread || y_spread[0] <= 0.0) return 1.0;
    const double covariance = cv::mean((x - x_mean[0]).mul(y - y_mean[0]), flat)[0];
    if (covariance / (x_spread[0] * y_spread[0]) < kMinFollow) return 1.0;
    const double kept = covariance / (x_spread[0] * x_spread[0]);
    return kept >= kWhole ? 1.0 : std::max(kept, kLeast);
}

}  // namespace vision
