// Title bar growth by the chrome test, stopped at the window's own edge, and the title and storage
// close points.
#include "vision/title_bars.h"

#include <algorithm>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "vision/events.h"
#include "vision/pixels.h"

namespace vision {

namespace {

// How far above and below the sampled row the ground is compared, over how many rows it must go
// on (a window's own one-pixel lines, such as a list's row lines, may share the bar's colour), how
// close a colour must come to count as the same (a few grey levels of capture noise on either
// side), and how many columns of it make ground.
constexpr int kGroundReach = 12;
constexpr int kGroundDepth = 3;
constexpr int kSameColour = 7;
constexpr int kGroundRun = 8;  // columns of repeated pixels that make ground

}  // namespace

Box expand_window_title(const cv::Mat& frame, const Box& title_box, int max_width, int max_left,
                        std::optional<int> stop_x) {
    const cv::Mat image = as_bgr(frame);
    if (image.empty()) return title_box;
    const int width = image.cols;
    const int row = std::min(image.rows - 1, title_box.y + std::max(2, floor_half(title_box.h)));
    cv::Mat hsv;
    // Only the sampled row is read; converting it alone gives the same values as the whole frame.
    if (row >= 0) cv::cvtColor(image.row(row), hsv, cv::COLOR_BGR2HSV);
    // Beside a window without a dark edge the ground can be as light as the bar. The bar is a
    // band: its colour stops within a few rows, while the ground's goes on above or below it. A
    // light pixel repeated on the rows from 12 away on is ground showing past the window's edge
    // when a run of such pixels begins there; a few such pixels together are a coincidence of the
    // window's own art.
    const auto row_of = [&](int y) { return y >= 0 && y < image.rows ? image.ptr<cv::Vec3b>(y) : nullptr; };
    const cv::Vec3b* sampled = row_of(row);
    const auto goes_on = [&](int x, int step) {
        for (int k = 0; k < kGroundDepth; ++k) {
            const cv::Vec3b* other = row_of(row + step * (kGroundReach + k));
            if (!other || !similar(sampled[x], other[x], kSameColour)) return false;
        }
        return true;
    };
    std::vector<bool> repeated(width, false);
    for (int x = 0; sampled && x < width; ++x) repeated[x] = goes_on(x, -1) || goes_on(x, 1);
    const auto ground_from = [&](int x, int step) {
        for (int k = 0; k < kGroundRun; ++k, x += step) {
            if (x < 0 || x >= width) return true;
            if (!repeated[x]) return false;
        }
        return true;
    };
    const auto is_chrome = [&](int x) {
        if (hsv.empty() || x < 0 || x >= width) return false;
        const cv::Vec3b& px = hsv.at<cv::Vec3b>(0, x);
        const bool green = px[0] >= 35 && px[0] <= 95 && px[1] > 40;
        return px[2] > 150 && px[1] < 90 && !green;
    };

    int left = title_box.x;
    while (left > 0 && title_box.x - left < max_left && is_chrome(left - 1) && !ground_from(left - 1, -1)) --left;
    int right = title_box.x + title_box.w;
    const int limit = stop_x ? std::min(width, std::max(right, *stop_x)) : width;
    while (right < limit && right - left < max_width && is_chrome(right) && !ground_from(right, 1)) ++right;
    return Box{left, title_box.y, right - left, title_box.h};
}

Point title_close_point(const Box& title_box, const cv::Mat& frame) {
    const Box bar = expand_window_title(frame, title_box);
    return Point{bar.x + bar.w - 6, bar.y + std::max(7, floor_half(bar.h))};
}

Hit find_storage_close_button(const cv::Mat& frame, const Box& title_box) {
    const Box bar = expand_window_title(frame, title_box);
    const Box search{bar.x + scaled(bar.w, 0.62), bar.y + 350, std::max(70, scaled(bar.w, 0.42)), 140};
    Hit hit = find_event_in_box(frame, "kafra_notice_close", search, 12);
    if (!hit.box || hit.box->y <= bar.y + 200) hit.found = false;
    return hit;
}

Point storage_close_target(const cv::Mat& frame, const Box& title_box) {
    const Hit hit = find_storage_close_button(frame, title_box);
    if (hit.found) return Point{hit.box->x + floor_half(hit.box->w), hit.box->y + floor_half(hit.box->h)};
    const Box bar = expand_window_title(frame, title_box);
    return Point{bar.x + scaled(bar.w, 0.9), bar.y + 440};
}

}  // namespace vision
