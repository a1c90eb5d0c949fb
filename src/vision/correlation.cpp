// The correlation coefficient map with the area's integrals made once.
#include "vision/correlation.h"

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <cmath>

#include <opencv2/imgproc.hpp>

namespace vision {

CorrelationArea::CorrelationArea(const cv::Mat& grey) : grey_(grey) {
    // Whole-number sums of 8-bit samples are exact in double precision, however they are added up,
    // so these are the very values the library's own integral gives.
    sum_.create(grey.rows + 1, grey.cols + 1, CV_64F);
    sqsum_.create(grey.rows + 1, grey.cols + 1, CV_64F);
    sum_.row(0).setTo(0.0);
    sqsum_.row(0).setTo(0.0);
    for (int r = 0; r < grey.rows; ++r) {
        const auto* px = grey.ptr<std::uint8_t>(r);
        const double* above = sum_.ptr<double>(r);
        const double* above_sq = sqsum_.ptr<double>(r);
        double* row = sum_.ptr<double>(r + 1);
        double* row_sq = sqsum_.ptr<double>(r + 1);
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

cv::Mat CorrelationArea::scores(const cv::Mat& templ) const {
    cv::Mat result;
    cv::matchTemplate(grey_, templ, result, cv::TM_CCORR);

    cv::Scalar mean, sdv;
    cv::meanStdDev(templ, mean, sdv);
    double templ_norm = sdv[0] * sdv[0];
    // A template of one grey level correlates equally with everything.
    if (templ_norm < DBL_EPSILON) {
        result.setTo(1.0);
        return result;
    }
    const double inv_area = 1.0 / (static_cast<double>(templ.rows) * templ.cols);
    templ_norm = std::sqrt(templ_norm);
    templ_norm /= std::sqrt(inv_area);
    const double templ_mean = mean[0];

    for (int i = 0; i < result.rows; ++i) {
        auto* out = result.ptr<float>(i);
        const double* s0 = sum_.ptr<double>(i);
        const double* s1 = sum_.ptr<double>(i + templ.rows);
        const double* q0 = sqsum_.ptr<double>(i);
        const double* q1 = sqsum_.ptr<double>(i + templ.rows);
        for (int j = 0; j < result.cols; ++j) {
            double num = out[j];
            const double window = s0[j] - s0[j + templ.cols] - s1[j] + s1[j + templ.cols];
            const double window_mean2 = window * window * inv_area;
            num -= window * templ_mean;
            const double window_sum2 = q0[j] - q0[j + templ.cols] - q1[j] + q1[j + templ.cols];
            const double diff2 = std::max(window_sum2 - window_mean2, 0.0);
            // A flat window has no spread to divide by; rounding must not pass for one.
            const double t = diff2 <= std::min(0.5, 10 * FLT_EPSILON * window_sum2) ? 0.0 : std::sqrt(diff2) * templ_norm;
            if (std::fabs(num) < t)
                num /= t;
            else if (std::fabs(num) < t * 1.125)
                num = num > 0 ? 1 : -1;
            else
                num = 0;
            out[j] = static_cast<float>(num);
        }
    }
    return result;
}

}  // namespace vision
