// Storage-selection dialog points and the diagnostic drawing.
#include "vision/dialog_points.h"

#include <opencv2/imgproc.hpp>

#include "foundation/numbers.h"
#include "vision/pixels.h"

namespace vision {

const std::vector<ClickRatio> CLICK_RATIOS{
    {"option1", 0.5, 0.3}, {"option2", 0.5, 0.48}, {"confirm", 0.7, 0.87}, {"cancel", 0.87, 0.87}};

namespace {

cv::Scalar colour_of(const std::string& name) {
    if (name == "option1") return {0, 255, 0};
    if (name == "option2") return {255, 180, 0};
    if (name == "confirm") return {0, 0, 255};
    if (name == "cancel") return {200, 0, 200};
    return {255, 255, 255};  // "notice" and any other name
}

int truncated(double v) { return static_cast<int>(foundation::numbers::saturating_int(v)); }

}  // namespace

NamedPoints dialog_points(const Box& box) {
    NamedPoints points;
    for (const ClickRatio& ratio : CLICK_RATIOS)
        points.emplace_back(ratio.name, Point{truncated(box.x + box.w * ratio.rx), truncated(box.y + box.h * ratio.ry)});
    return points;
}

cv::Mat annotate_dialog(const cv::Mat& frame, const Box& box, const NamedPoints& points) {
    cv::Mat drawn = as_bgr(frame).clone();
    if (drawn.empty()) return drawn;
    cv::rectangle(drawn, cv::Point(box.x, box.y), cv::Point(box.x + box.w, box.y + box.h), cv::Scalar(0, 180, 255), 2);
    for (const auto& [name, point] : points) {
        const cv::Scalar colour = colour_of(name);
        cv::circle(drawn, cv::Point(point.x, point.y), 6, colour, cv::FILLED);
        cv::putText(drawn, name, cv::Point(point.x + 8, point.y - 8), cv::FONT_HERSHEY_SIMPLEX, 0.45, colour, 1, cv::LINE_AA);
    }
    return drawn;
}

ordered_json to_json(const NamedPoints& points) {
    ordered_json out = ordered_json::object();
    for (const auto& [name, point] : points) out[name] = point.to_json();
    return out;
}

}  // namespace vision
