// The template searches of one grey image, every template at every scale, run as one work queue.
#pragma once

#include <span>
#include <vector>

#include <opencv2/core.hpp>

#include "vision/matcher.h"

namespace vision {

// One template over one part of the image at its sizes.
struct ScaleSearch {
    cv::Mat templ;                   // 8-bit grey, at its own size
    cv::Rect area;                   // the part of the image searched
    std::vector<ScaleTrial> trials;  // in list order
    double min_score = 0.0;
};

// The candidates of each search, in its trial order, boxes in the image's pixels. The image's
// integrals are made once for all searches. Scale 1.0 of every search is started first, then the
// other scales, each group largest area first, over cv::getNumThreads() threads; a scale not yet
// started when its search's 1.0 candidate settles the choice (`settles_choice`) is skipped and has
// no candidate. Choosing among the candidates left gives the choice over all scales.
std::vector<std::vector<ScaleCandidate>> run_searches(const cv::Mat& grey, std::span<const ScaleSearch> searches);

}  // namespace vision
