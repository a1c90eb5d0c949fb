// The correlation map made with integrals shared across scales equals OpenCV's own TM_CCOEFF_NORMED.
#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include "fixtures.h"
#include "vision/correlation.h"

namespace {

cv::Mat grey_of(const cv::Mat& bgr) {
    cv::Mat grey;
    cv::cvtColor(bgr, grey, cv::COLOR_BGR2GRAY);
    return grey;
}

// Noise with flat patches, a gradient and a saturated corner: windows of every kind.
cv::Mat mixed_area() {
    cv::Mat area = grey_of(vision_test::texture(300, 200, 111));
    area(cv::Rect(20, 20, 80, 60)).setTo(128);
    area(cv::Rect(150, 100, 120, 80)).setTo(255);
    for (int c = 0; c < 100; ++c) area(cv::Rect(c, 120, 1, 60)).setTo(c * 2);
    return area;
}

TEST(Correlation, SameNumbersAsMatchTemplate) {
    const cv::Mat area = mixed_area();
    const vision::CorrelationArea correlation(area);
    struct Case {
        const char* what;
        cv::Mat templ;
    };
    const Case cases[] = {
        {"noise", grey_of(vision_test::texture(24, 12, 112))},
        {"cut from the area", area(cv::Rect(90, 60, 40, 30)).clone()},
        {"one grey level", cv::Mat(10, 30, CV_8U, cv::Scalar(77))},
        {"two levels", [] {
             cv::Mat t(16, 16, CV_8U, cv::Scalar(0));
             t(cv::Rect(0, 0, 16, 8)).setTo(255);
             return t;
         }()},
        {"tall", grey_of(vision_test::texture(3, 150, 113))},
    };
    for (const Case& c : cases) {
        cv::Mat expected;
        cv::matchTemplate(area, c.templ, expected, cv::TM_CCOEFF_NORMED);
        const cv::Mat actual = correlation.scores(c.templ);
        ASSERT_EQ(actual.size(), expected.size()) << c.what;
        EXPECT_EQ(cv::norm(actual, expected, cv::NORM_INF), 0.0) << c.what;
    }
}

TEST(Correlation, SameNumbersOnAWholeFrame) {
    cv::Mat frame = vision_test::game_frame();
    vision_test::paste(frame, vision_test::texture(300, 120, 114), 360, 290);
    const cv::Mat grey = grey_of(frame);
    const cv::Mat templ = grey(cv::Rect(380, 300, 96, 22)).clone();
    cv::Mat expected;
    cv::matchTemplate(grey, templ, expected, cv::TM_CCOEFF_NORMED);
    EXPECT_EQ(cv::norm(vision::CorrelationArea(grey).scores(templ), expected, cv::NORM_INF), 0.0);
}

}  // namespace
