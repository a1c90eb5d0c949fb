// Title bar growth by the chrome test, and the title and storage close points.
#include "vision/title_bars.h"

#include <algorithm>

#include <opencv2/imgproc.hpp>

#include "vision/events.h"
#include "vision/pixels.h"

namespace vision {

Box expand_window_title(const cv::Mat& frame, const Box& title_box, int max_width, int max_left,
                        std::optional<int> stop_x) {
    const cv::Mat image = as_bgr(frame);
    if (image.empty()) return title_box;
    const int width = image.cols;
    const int row = std::min(image.rows - 1, title_box.y + std::max(2, floor_half(title_box.h)));
    cv::Mat hsv;
    // Only the sampled row is read; converting it alone gives the same values as the whole frame.
    if (row >= 0) cv::cvtColor(image.row(row), hsv, cv::COLOR_BGR2HSV);
    const auto is_chrome = [&](int x) {
        if (hsv.empty() || x < 0 || x >= width) return false;
        const cv::Vec3b& px = hsv.at<cv::Vec3b>(0, x);
        const bool green = px[0] >= 35 && px[0] <= 95 && px[1] > 40;
        return px[2] > 150 && px[1] < 90 && !green;
    };

    int left = title_box.x;
    while (left > 0 && title_box.x - left < max_left && is_chrome(left - 1)) --left;
    int right = title_box.x + title_box.w;
    const int limit = stop_x ? std::min(width, std::max(right, *stop_x)) : width;
    while (right < limit && right - left < max_width && is_chrome(right)) ++right;
    return Box{left, title_box.y, right - left, title_box.h};
}

Point title_close_point(const Box& title_box, const cv::Mat& frame) {
    const Box bar = expand_window_title(frame, title_box);
    return Point{bar.x + bar.w - 6, bar.y + std::max(7, floor_half(bar.h))};
}

Point storage_close_target(const cv::Mat& frame, const Box& title_box) {
    const Box bar = expand_window_title(frame, title_box);
    const Box search{bar.x + scaled(bar.w, 0.62), bar.y + 350, std::max(70, scaled(bar.w, 0.42)), 140};
    const Hit hit = find_event_in_box(frame, "kafra_notice_close", search, 12);
    if (hit.found && hit.box && hit.box->y > bar.y + 200)
        return Point{hit.box->x + floor_half(hit.box->w), hit.box->y + floor_half(hit.box->h)};
    return Point{bar.x + scaled(bar.w, 0.9), bar.y + 440};
}

}  // namespace vision
