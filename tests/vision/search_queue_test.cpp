// The work queue of template searches: which scales it scores once a search has settled.
#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include "fixtures.h"
#include "vision/matcher.h"
#include "vision/search_queue.h"

namespace {

using namespace vision;
using vision_test::paste;
using vision_test::texture;

cv::Mat grey_of(const cv::Mat& bgr) {
    cv::Mat grey;
    cv::cvtColor(bgr, grey, cv::COLOR_BGR2GRAY);
    return grey;
}

ScaleSearch search_for(const cv::Mat& templ, const cv::Rect& area, double min_score) {
    return ScaleSearch{templ, area, scale_trials(templ.size(), area.size(), 10, 10, {}), min_score};
}

std::vector<double> scales_of(const std::vector<ScaleCandidate>& tried) {
    std::vector<double> scales;
    for (const ScaleCandidate& candidate : tried) scales.push_back(candidate.scale);
    return scales;
}

// On one thread the queue runs in order, so what a settled search leaves out is known.
TEST(SearchQueue, ASettledSearchSkipsTheScalesNotYetStarted) {
    const int saved = cv::getNumThreads();
    cv::setNumThreads(1);
    const cv::Mat present = grey_of(texture(40, 30, 21)), absent = grey_of(texture(40, 30, 22));
    cv::Mat noisy_copy = present.clone();
    cv::Mat noise(noisy_copy.size(), CV_16S);
    cv::RNG(23).fill(noise, cv::RNG::NORMAL, 0, 25);
    cv::add(noisy_copy, noise, noisy_copy, cv::noArray(), CV_8U);
    cv::Mat image = grey_of(texture(400, 300, 24));
    paste(image, present, 30, 40);
    paste(image, noisy_copy, 230, 40);

    const cv::Rect left(0, 0, 200, 300), right(200, 0, 200, 300);
    const ScaleSearch searches[] = {
        search_for(present, left, 0.8),   // 1.0 scores 1.0: settled
        search_for(absent, left, 0.8),    // nothing reaches the minimum: every scale
        search_for(present, right, 0.8),  // 1.0 reaches the minimum but not 0.92: every scale
        search_for(present, left, 1.01),  // 1.0 below an unreachable minimum: every scale
    };
    const auto tried = run_searches(image, searches);
    cv::setNumThreads(saved);

    const std::vector<double> all(default_scales().begin(), default_scales().end());
    EXPECT_EQ(scales_of(tried[0]), std::vector<double>{1.0});
    EXPECT_EQ(tried[0][0].box, (Box{30, 40, 40, 30}));
    EXPECT_GT(tried[0][0].score, 0.999);
    EXPECT_EQ(scales_of(tried[1]), all);
    ASSERT_EQ(scales_of(tried[2]), all);
    EXPECT_GE(tried[2][4].score, 0.8);
    EXPECT_LT(tried[2][4].score, 0.92);
    EXPECT_EQ(tried[2][4].box, (Box{230, 40, 40, 30}));
    EXPECT_EQ(scales_of(tried[3]), all);
}

}  // namespace
