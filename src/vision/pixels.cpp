// Frame checks and pixel arithmetic shared by the recognisers.
#include "vision/pixels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "foundation/numbers.h"

namespace vision {

cv::Mat as_bgr(const cv::Mat& image) {
    if (image.empty() || image.dims != 2 || image.depth() != CV_8U) return {};
    cv::Mat bgr;
    switch (image.channels()) {
        case 3: return image;
        case 4: cv::cvtColor(image, bgr, cv::COLOR_BGRA2BGR); return bgr;
        case 1: cv::cvtColor(image, bgr, cv::COLOR_GRAY2BGR); return bgr;
        default: return {};
    }
}

cv::Mat cut(const cv::Mat& image, long long x0, long long y0, long long x1, long long y1) {
    if (image.empty() || image.dims != 2) return {};
    x0 = std::max(0LL, x0);
    y0 = std::max(0LL, y0);
    x1 = std::min<long long>(image.cols, x1);
    y1 = std::min<long long>(image.rows, y1);
    if (x1 <= x0 || y1 <= y0) return {};
    return image(cv::Rect(static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                          static_cast<int>(y1 - y0)));
}

cv::Mat cut_copy(const cv::Mat& image, long long x0, long long y0, long long x1, long long y1) {
    return cut(image, x0, y0, x1, y1).clone();
}

cv::Mat cut_box(const cv::Mat& image, const Box& box) {
    return cut(image, box.x, box.y, static_cast<long long>(box.x) + box.w, static_cast<long long>(box.y) + box.h);
}

int scaled(double length, double fraction) {
    return static_cast<int>(foundation::numbers::saturating_int(length * fraction));
}

int floor_half(int v) { return static_cast<int>(foundation::numbers::floor_div(v, 2)); }

double sample_std(const cv::Mat& image) {
    if (image.empty()) return 0.0;
    cv::Mat samples;
    image.convertTo(samples, CV_64F);
    samples = samples.reshape(1, 1);
    // Two passes, as a statistics library would do it, so limits such as "exactly 40" hold.
    const double mean = cv::sum(samples)[0] / static_cast<double>(samples.total());
    double squares = 0.0;
    for (const double v : cv::Mat_<double>(samples)) squares += (v - mean) * (v - mean);
    return std::sqrt(squares / static_cast<double>(samples.total()));
}

double mean_saturation(const cv::Mat& bgr) {
    if (bgr.empty()) return 0.0;
    cv::Mat hsv;
    cv::cvtColor(bgr, hsv, cv::COLOR_BGR2HSV);
    return cv::mean(hsv)[1];
}

namespace {

double mean_sample(const cv::Mat& image) {
    const cv::Scalar sums = cv::sum(image);
    double total = 0.0;
    for (int c = 0; c < image.channels(); ++c) total += sums[c];
    return total / static_cast<double>(image.total() * image.channels());
}

}  // namespace

cv::Vec3b dominant_colour(const cv::Mat& bgr) {
    if (bgr.empty()) return {};
    std::vector<int> counts(32 * 32 * 32, 0);
    for (int r = 0; r < bgr.rows; ++r) {
        const auto* px = bgr.ptr<cv::Vec3b>(r);
        for (int c = 0; c < bgr.cols; ++c) ++counts[(px[c][0] >> 3) << 10 | (px[c][1] >> 3) << 5 | px[c][2] >> 3];
    }
    const int bin = static_cast<int>(std::max_element(counts.begin(), counts.end()) - counts.begin());
    cv::Vec3d sum;
    for (int r = 0; r < bgr.rows; ++r) {
        const auto* px = bgr.ptr<cv::Vec3b>(r);
        for (int c = 0; c < bgr.cols; ++c)
            if (((px[c][0] >> 3) << 10 | (px[c][1] >> 3) << 5 | px[c][2] >> 3) == bin) sum += cv::Vec3d(px[c]);
    }
    sum /= counts[static_cast<std::size_t>(bin)];
    return {cv::saturate_cast<uchar>(sum[0]), cv::saturate_cast<uchar>(sum[1]), cv::saturate_cast<uchar>(sum[2])};
}

cv::Scalar tint_cast(const cv::Vec3b& surface) {
    if (mean_saturation(cv::Mat(1, 1, CV_8UC3, cv::Scalar(surface[0], surface[1], surface[2]))) <= 12) return {};
    const double grey = (surface[0] + surface[1] + surface[2]) / 3.0;
    return {surface[0] - grey, surface[1] - grey, surface[2] - grey};
}

cv::Mat without_cast(const cv::Mat& bgr, const cv::Scalar& cast) {
    if (cast == cv::Scalar()) return bgr;
    cv::Mat out;
    cv::subtract(bgr, cast, out);
    return out;
}

double mean_abs_diff(const cv::Mat& a, const cv::Mat& b) {
    cv::Mat diff;
    cv::absdiff(a, b, diff);
    return mean_sample(diff);
}

double mean_abs_diff_above(const cv::Mat& a, const cv::Mat& b, int floor) {
    cv::Mat diff;
    cv::absdiff(a, b, diff);
    cv::threshold(diff, diff, floor, 0, cv::THRESH_TOZERO);
    return mean_sample(diff);
}

bool same_shape(const cv::Mat& a, const cv::Mat& b) {
    return a.rows == b.rows && a.cols == b.cols && a.channels() == b.channels();
}

bool similar(const cv::Vec3b& a, const cv::Vec3b& b, int tolerance) {
    for (int c = 0; c < 3; ++c)
        if (std::abs(a[c] - b[c]) > tolerance) return false;
    return true;
}

}  // namespace vision
