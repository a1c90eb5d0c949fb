// The correlation coefficient map with the image's integrals made once and the normalisation
// done two doubles at a time. Each vector step performs, lane by lane, the same IEEE operations in
// the same order as the library's scalar loop (built without fused multiply-add), so every score
// is the same float.
#include "vision/correlation.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <mutex>

#include <opencv2/core/hal/intrin.hpp>
#include <opencv2/imgproc.hpp>

#include "vision/scratch.h"

namespace vision {

struct CorrelationArea::Sums {
    explicit Sums(const cv::Mat& image)
        : grey(image),
          sum_buffer(static_cast<std::size_t>(image.rows + 1) * (image.cols + 1) * sizeof(double)),
          sqsum_buffer(static_cast<std::size_t>(image.rows + 1) * (image.cols + 1) * sizeof(double)) {}

    cv::Mat grey;
    std::once_flag made;
    ScratchBuffer sum_buffer, sqsum_buffer;
    cv::Mat sum, sqsum;  // CV_64F, (rows + 1) by (cols + 1)
};

namespace {

// Whole-number sums of 8-bit samples are exact in double precision, however they are added up,
// so these are the very values the library's own integral gives.
void integrate(const cv::Mat& grey, cv::Mat& sum, cv::Mat& sqsum) {
    sum.row(0).setTo(0.0);
    sqsum.row(0).setTo(0.0);
    for (int r = 0; r < grey.rows; ++r) {
        const auto* px = grey.ptr<std::uint8_t>(r);
        const double* above = sum.ptr<double>(r);
        const double* above_sq = sqsum.ptr<double>(r);
        double* row = sum.ptr<double>(r + 1);
        double* row_sq = sqsum.ptr<double>(r + 1);
        row[0] = row_sq[0] = 0.0;
        double line = 0.0, line_sq = 0.0;
        for (int c = 0; c < grey.cols; ++c) {
            const double v = px[c];
            line += v;
            line_sq += v * v;
            row[c + 1] = above[c + 1] + line;
            row_sq[c + 1] = above_sq[c + 1] + line_sq;
        }
    }
}

// What one row of the normalisation reads: the cross-correlation row, the integral rows at the
// top and bottom of the windows, and the template's figures.
struct WindowRows {
    const double *s0, *s1, *q0, *q1;
    int width;  // template columns
    double inv_area, templ_mean, templ_norm;
};

// One score, in the library's order of operations.
inline float normalised(double num, const WindowRows& w, int j) {
    const double window = w.s0[j] - w.s0[j + w.width] - w.s1[j] + w.s1[j + w.width];
    const double window_mean2 = window * window * w.inv_area;
    num -= window * w.templ_mean;
    const double window_sum2 = w.q0[j] - w.q0[j + w.width] - w.q1[j] + w.q1[j + w.width];
    const double diff2 = std::max(window_sum2 - window_mean2, 0.0);
    // A flat window has no spread to divide by; rounding must not pass for one.
    const double t = diff2 <= std::min(0.5, 10 * FLT_EPSILON * window_sum2) ? 0.0 : std::sqrt(diff2) * w.templ_norm;
    if (std::fabs(num) < t)
        num /= t;
    else if (std::fabs(num) < t * 1.125)
        num = num > 0 ? 1 : -1;
    else
        num = 0;
    return static_cast<float>(num);
}

#if CV_SIMD128_64F
// Two scores at columns j and j + 1: the same operations as `normalised`, the branches as selects.
inline cv::v_float64x2 normalised2(const cv::v_float64x2& correlation, const WindowRows& w, int j) {
    using cv::v_float64x2;
    const auto at = [j](const double* row, int offset) { return cv::v_load(row + j + offset); };
    const v_float64x2 window = at(w.s0, 0) - at(w.s0, w.width) - at(w.s1, 0) + at(w.s1, w.width);
    const v_float64x2 window_mean2 = window * window * cv::v_setall_f64(w.inv_area);
    const v_float64x2 num = correlation - window * cv::v_setall_f64(w.templ_mean);
    const v_float64x2 window_sum2 = at(w.q0, 0) - at(w.q0, w.width) - at(w.q1, 0) + at(w.q1, w.width);
    const v_float64x2 zero = cv::v_setzero_f64();
    const v_float64x2 diff2 = cv::v_max(window_sum2 - window_mean2, zero);
    const v_float64x2 flat_limit = cv::v_min(cv::v_setall_f64(0.5), cv::v_setall_f64(10 * FLT_EPSILON) * window_sum2);
    const v_float64x2 t = cv::v_select(diff2 <= flat_limit, zero, cv::v_sqrt(diff2) * cv::v_setall_f64(w.templ_norm));
    const v_float64x2 size = cv::v_abs(num);
    const v_float64x2 sign = cv::v_select(num > zero, cv::v_setall_f64(1.0), cv::v_setall_f64(-1.0));
    return cv::v_select(size < t, num / t, cv::v_select(size < t * cv::v_setall_f64(1.125), sign, zero));
}
#endif

void normalise_row(float* out, int count, const WindowRows& w) {
    int j = 0;
#if CV_SIMD128_64F
    for (; j + 4 <= count; j += 4) {
        const cv::v_float32x4 correlation = cv::v_load(out + j);
        const cv::v_float64x2 low = normalised2(cv::v_cvt_f64(correlation), w, j);
        const cv::v_float64x2 high = normalised2(cv::v_cvt_f64_high(correlation), w, j + 2);
        cv::v_store(out + j, cv::v_cvt_f32(low, high));
    }
#endif
    for (; j < count; ++j) out[j] = normalised(out[j], w, j);
}

}  // namespace

CorrelationArea::CorrelationArea(const cv::Mat& grey)
    : sums_(std::make_shared<Sums>(grey)), rect_(0, 0, grey.cols, grey.rows) {}

CorrelationArea::CorrelationArea(std::shared_ptr<Sums> sums, const cv::Rect& rect) : sums_(std::move(sums)), rect_(rect) {}

CorrelationArea CorrelationArea::part(const cv::Rect& rect) const {
    return CorrelationArea(sums_, cv::Rect(rect.x + rect_.x, rect.y + rect_.y, rect.width, rect.height));
}

void CorrelationArea::make_sums() const {
    Sums& s = *sums_;
    std::call_once(s.made, [&s] {
        s.sum = s.sum_buffer.image(s.grey.rows + 1, s.grey.cols + 1, CV_64F);
        s.sqsum = s.sqsum_buffer.image(s.grey.rows + 1, s.grey.cols + 1, CV_64F);
        integrate(s.grey, s.sum, s.sqsum);
    });
}

void CorrelationArea::scores(const cv::Mat& templ, cv::Mat& result) const {
    cv::matchTemplate(sums_->grey(rect_), templ, result, cv::TM_CCORR);

    cv::Scalar mean, sdv;
    cv::meanStdDev(templ, mean, sdv);
    double templ_norm = sdv[0] * sdv[0];
    // A template of one grey level correlates equally with everything.
    if (templ_norm < DBL_EPSILON) {
        result.setTo(1.0);
        return;
    }
    const double inv_area = 1.0 / (static_cast<double>(templ.rows) * templ.cols);
    templ_norm = std::sqrt(templ_norm);
    templ_norm /= std::sqrt(inv_area);

    make_sums();
    const cv::Mat& sum = sums_->sum;
    const cv::Mat& sqsum = sums_->sqsum;
    for (int i = 0; i < result.rows; ++i) {
        const int top = rect_.y + i, bottom = rect_.y + i + templ.rows;
        const WindowRows rows{sum.ptr<double>(top) + rect_.x,    sum.ptr<double>(bottom) + rect_.x,
                              sqsum.ptr<double>(top) + rect_.x,  sqsum.ptr<double>(bottom) + rect_.x,
                              templ.cols,                        inv_area,
                              mean[0],                           templ_norm};
        normalise_row(result.ptr<float>(i), result.cols, rows);
    }
}

}  // namespace vision
