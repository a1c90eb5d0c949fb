// Normalised correlation of templates over one grey search area, for several template sizes.
#pragma once

#include <opencv2/core.hpp>

namespace vision {

// OpenCV's TM_CCOEFF_NORMED, computed as its own matchTemplate computes it: the cross-correlation,
// then normalisation by window sums taken from integral images. The integrals of the area are
// made once here and serve every template scored against it, where matchTemplate remakes them at
// each call; on a whole frame they are more than half of the work of one scale.
class CorrelationArea {
public:
    // `grey`: 8-bit, one channel; kept by reference count, never changed.
    explicit CorrelationArea(const cv::Mat& grey);

    // The score map of an 8-bit grey template smaller than the area in both directions.
    cv::Mat scores(const cv::Mat& templ) const;

private:
    cv::Mat grey_;
    cv::Mat sum_;     // CV_64F, (rows + 1) by (cols + 1)
    cv::Mat sqsum_;   // CV_64F
};

}  // namespace vision
