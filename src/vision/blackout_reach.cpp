// The search of one element confined to the positions whose blackout meets an area.
#include "vision/blackout_reach.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

#include <opencv2/imgproc.hpp>

#include "vision/buffer_pool.h"
#include "vision/matcher.h"
#include "vision/template_store.h"

namespace vision {

namespace {

// The float correlation OpenCV computes for the search is within 2 FLT_EPSILON times the norms of
// the searched area and of the template of the exact sum (measured on client frames, on noise and
// on flat fields); the bound allowed here is 64 times that, for the search and again for this check.
constexpr double kRoundingAllowance = 2 * 64 * FLT_EPSILON;

// Top-left corners, inclusive, of a box of `size` whose blackout meets `target`, that the search
// area holds and the gates let through; empty when there are none.
cv::Rect reaching_corners(const EventEntry& entry, const cv::Rect& area, cv::Size size, const cv::Rect& target,
                          const Blackout& blackout) {
    constexpr int none = std::numeric_limits<int>::max();
    const int extent = blackout.extent.value_or(size.height);
    const int x0 = std::max({area.x, entry.min_x.value_or(-none), target.x - size.width - blackout.pad + 1});
    const int x1 = std::min({area.x + area.width - size.width, entry.max_x.value_or(none),
                             target.x + target.width + blackout.pad - 1});
    const int y0 = std::max({area.y, entry.min_y.value_or(-none), target.y - extent - blackout.pad + 1});
    const int y1 = std::min({area.y + area.height - size.height, entry.max_y.value_or(none),
                             target.y + target.height + blackout.pad - 1});
    if (x1 < x0 || y1 < y0) return {};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// Whether a corner of `corners` may score `min_score` with the template at `size`, the search
// running over `area`: the correlation there, less what rounding may take from it, against the
// threshold times the normalisation, which is exact (whole-number window sums).
bool may_score(const cv::Mat& image, const cv::Mat& templ, cv::Size size, const cv::Rect& corners,
               const cv::Rect& area, double min_score) {
    cv::Mat sized;
    cv::resize(templ, sized, size, 0, 0, cv::INTER_AREA);
    cv::Scalar mean, sdv;
    cv::meanStdDev(sized, mean, sdv);
    // A one-level template scores 1 everywhere.
    if (sdv[0] * sdv[0] < DBL_EPSILON) return true;
    const double inv_area = 1.0 / (static_cast<double>(size.height) * size.width);
    const double templ_norm = sdv[0] / std::sqrt(inv_area);
    const double allowance =
        kRoundingAllowance * 255.0 * std::sqrt(static_cast<double>(area.area())) * cv::norm(sized, cv::NORM_L2);

    const cv::Rect part(corners.x, corners.y, corners.width + size.width - 1, corners.height + size.height - 1);
    cv::Mat grey, correlation, sum, sqsum;
    cv::cvtColor(image(part), grey, cv::COLOR_BGR2GRAY);
    cv::matchTemplate(grey, sized, correlation, cv::TM_CCORR);
    cv::integral(grey, sum, sqsum, CV_64F, CV_64F);
    const double least = min_score - 1e-6;  // the score is rounded to float before it is compared
    for (int i = 0; i < correlation.rows; ++i) {
        for (int j = 0; j < correlation.cols; ++j) {
            const auto box_sum = [&](const cv::Mat& s) {
                return s.at<double>(i, j) - s.at<double>(i, j + size.width) - s.at<double>(i + size.height, j) +
                       s.at<double>(i + size.height, j + size.width);
            };
            const double window = box_sum(sum), window_sum2 = box_sum(sqsum);
            const double diff2 = std::max(window_sum2 - window * window * inv_area, 0.0);
            // The search scores a window of no spread 0; the test is made on the same exact sums.
            if (diff2 <= std::min(0.5, 10 * FLT_EPSILON * window_sum2)) continue;
            const double num = correlation.at<float>(i, j) - window * mean[0];
            if (num + allowance >= least * std::sqrt(diff2) * templ_norm) return true;
        }
    }
    return false;
}

}  // namespace

bool may_black_out(const cv::Mat& image, const EventEntry& entry, const cv::Rect& target, const Blackout& blackout) {
    // A search that cannot run reports an error, never a find.
    if (image.empty()) return false;
    keep_large_buffers();
    const auto templ = grey_template(spec_path(entry));
    if (!templ) return false;
    const cv::Rect area = region_rect(entry.region, image.cols, image.rows);
    if (area.width <= 0 || area.height <= 0) return false;
    for (const ScaleTrial& trial : scale_trials(templ->size(), area.size(), entry.min_width.value_or(24),
                                                entry.min_height.value_or(12), entry.scales)) {
        const cv::Rect corners = reaching_corners(entry, area, trial.size, target, blackout);
        if (!corners.empty() && may_score(image, *templ, trial.size, corners, area, entry.min_score)) return true;
    }
    return false;
}

}  // namespace vision
