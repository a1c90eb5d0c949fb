// The correlation map made with integrals shared across scales and parts equals OpenCV's own
// TM_CCOEFF_NORMED.
#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include "fixtures.h"
#include "vision/correlation.h"
#include "vision/scratch.h"

namespace {

cv::Mat grey_of(const cv::Mat& bgr) {
    cv::Mat grey;
    cv::cvtColor(bgr, grey, cv::COLOR_BGR2GRAY);
    return grey;
}

cv::Mat scores_of(const vision::CorrelationArea& area, const cv::Mat& templ) {
    cv::Mat scores;
    area.scores(templ, scores);
    return scores;
}

cv::Mat opencv_scores(const cv::Mat& area, const cv::Mat& templ) {
    cv::Mat expected;
    cv::matchTemplate(area, templ, expected, cv::TM_CCOEFF_NORMED);
    return expected;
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
        const cv::Mat expected = opencv_scores(area, c.templ);
        const cv::Mat actual = scores_of(correlation, c.templ);
        ASSERT_EQ(actual.size(), expected.size()) << c.what;
        EXPECT_EQ(cv::norm(actual, expected, cv::NORM_INF), 0.0) << c.what;
    }
}

// Parts read their windows from the whole image's integrals; the map must be the one OpenCV makes
// from the part alone, at every column count (the normalisation runs four columns at a time).
TEST(Correlation, PartsOfAnAreaScoreAsTheyWouldAlone) {
    const cv::Mat area = mixed_area();
    const vision::CorrelationArea whole(area);
    const cv::Mat templ = area(cv::Rect(90, 60, 17, 11)).clone();
    for (const cv::Rect& rect : {cv::Rect(0, 0, 300, 200), cv::Rect(13, 7, 18, 40), cv::Rect(101, 99, 19, 12),
                                 cv::Rect(140, 90, 160, 110), cv::Rect(5, 150, 21, 50)}) {
        const cv::Mat expected = opencv_scores(area(rect), templ);
        EXPECT_EQ(cv::norm(scores_of(whole.part(rect), templ), expected, cv::NORM_INF), 0.0) << rect;
        // A part of a part lands on the same pixels.
        const cv::Rect inner(1, 1, rect.width - 1, rect.height - 1);
        const cv::Mat nested = scores_of(whole.part(rect).part(inner), templ);
        EXPECT_EQ(cv::norm(nested, opencv_scores(area(rect)(inner), templ), cv::NORM_INF), 0.0) << rect;
    }
}

// A map written into a buffer of the right shape stays in that buffer.
TEST(Correlation, ScoresGoIntoTheBufferGiven) {
    const cv::Mat area = mixed_area();
    const cv::Mat templ = area(cv::Rect(90, 60, 40, 30)).clone();
    vision::ScratchBuffer buffer(261 * 171 * sizeof(float));
    cv::Mat scores = buffer.image(171, 261, CV_32F);
    const uchar* data = scores.data;
    vision::CorrelationArea(area).scores(templ, scores);
    EXPECT_EQ(scores.data, data);
    EXPECT_EQ(cv::norm(scores, opencv_scores(area, templ), cv::NORM_INF), 0.0);
}

TEST(Correlation, SameNumbersOnAWholeFrame) {
    cv::Mat frame = vision_test::game_frame();
    vision_test::paste(frame, vision_test::texture(300, 120, 114), 360, 290);
    const cv::Mat grey = grey_of(frame);
    const cv::Mat templ = grey(cv::Rect(380, 300, 96, 22)).clone();
    EXPECT_EQ(cv::norm(scores_of(vision::CorrelationArea(grey), templ), opencv_scores(grey, templ), cv::NORM_INF), 0.0);
}

}  // namespace
