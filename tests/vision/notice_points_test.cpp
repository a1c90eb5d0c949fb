// Kafra notice click points and the two message-box pixel tests.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "vision/notice_points.h"

namespace {

using namespace vision;

TEST(NoticePoints, WorkedExample) {
    const Box notice{200, 150, 280, 120};
    EXPECT_EQ(notice_click_point(notice), (Point{340, 200}));
    EXPECT_EQ(notice_ok_point(notice), (Point{340, 243}));
    EXPECT_EQ(notice_close_point(notice), (Point{458, 256}));
    EXPECT_EQ(notice_close_point(notice, Box{330, 100, 300, 20}), (Point{458, 256}));
    EXPECT_EQ(notice_close_search_box(notice), (Box{340, 216, 174, 76}));
    struct Case {
        std::optional<Box> storage;
        Point raise;
    };
    const Case cases[] = {{Box{330, 100, 300, 20}, {306, 200}},
                          {Box{230, 100, 300, 20}, {220, 200}},  // the notice's 20 px wins
                          {Box{400, 100, 300, 20}, {340, 200}},
                          {std::nullopt, {340, 200}}};
    for (const Case& c : cases) EXPECT_EQ(notice_raise_point(notice, c.storage), c.raise);
}

TEST(HidesAutoAttack, BlacksOutExactlyTheTopRightCorner) {
    const cv::Mat frame = vision_test::plain(1024, 768, cv::Scalar::all(200));
    const cv::Mat masked = _hides_auto_attack(frame);
    EXPECT_EQ(cv::countNonZero(masked.reshape(1) == 0), (1024 - 634) * 168 * 3);
    EXPECT_EQ(masked.at<cv::Vec3b>(167, 634), cv::Vec3b(0, 0, 0));
    EXPECT_EQ(masked.at<cv::Vec3b>(168, 634), cv::Vec3b(200, 200, 200));
    EXPECT_EQ(masked.at<cv::Vec3b>(167, 633), cv::Vec3b(200, 200, 200));
    EXPECT_EQ(frame.at<cv::Vec3b>(0, 1023), cv::Vec3b(200, 200, 200));
    const cv::Mat small = _hides_auto_attack(vision_test::plain(100, 50, cv::Scalar::all(200)));
    EXPECT_EQ(cv::countNonZero(small.reshape(1) == 0), 38 * 11 * 3);
}

TEST(ConfirmSitsOnMessage, CornerRuleAndWhiteShare) {
    const cv::Mat white = vision_test::plain(1024, 768, cv::Scalar::all(255));
    // Centre (600, 100) is in the top-right corner; (600, 122) and (563, 100) are not.
    EXPECT_FALSE(_confirm_sits_on_message(white, Box{580, 90, 40, 20}));
    EXPECT_TRUE(_confirm_sits_on_message(white, Box{580, 112, 40, 20}));
    EXPECT_TRUE(_confirm_sits_on_message(white, Box{543, 90, 40, 20}));

    // The patch is the 150 by 64 area up and left of the button: 40 % white passes, less does not.
    cv::Mat frame = vision_test::game_frame();
    frame(cv::Rect(250, 136, 60, 64)).setTo(cv::Scalar::all(236));  // 60 of 150 columns
    EXPECT_TRUE(_confirm_sits_on_message(frame, Box{400, 200, 40, 20}));
    frame(cv::Rect(250, 136, 1, 64)).setTo(cv::Scalar::all(235));  // a sample of 235 is not white
    EXPECT_FALSE(_confirm_sits_on_message(frame, Box{400, 200, 40, 20}));

    cv::Mat corner = vision_test::game_frame();
    EXPECT_FALSE(_confirm_sits_on_message(corner, Box{0, 0, 40, 20}));
    corner.at<cv::Vec3b>(0, 0) = cv::Vec3b(255, 255, 255);
    EXPECT_TRUE(_confirm_sits_on_message(corner, Box{0, 0, 40, 20}));
}

}  // namespace
