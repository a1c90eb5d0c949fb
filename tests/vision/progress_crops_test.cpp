// The read-out crops below the inventory grid and their change test.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "vision/progress_crops.h"

namespace {

using namespace vision;
using vision_test::plain;

TEST(ProgressCrops, RegionsCutToTheFrame) {
    const cv::Mat frame = vision_test::texture(1024, 768, 81);
    const ProgressCrops crops = inventory_progress(frame, Box{100, 200, 280, 18});
    EXPECT_EQ(crops.to_json().dump(), R"({"slots":[17,68,3],"weight":[17,116,3]})");
    EXPECT_EQ(cv::norm(crops.weight, frame(cv::Rect(268, 365, 116, 17)), cv::NORM_INF), 0.0);

    const ProgressCrops below = inventory_progress(frame, Box{100, 700, 280, 18});
    EXPECT_TRUE(below.slots.empty());
    EXPECT_TRUE(below.weight.empty());
    EXPECT_FALSE(progress_changed(below, below));

    EXPECT_EQ(_crop_roi(frame, Box{-10, -5, 0, 0}, {0, 0, 30, 20}).size(), cv::Size(20, 15));
}

TEST(ProgressCrops, ChangedBySizeOrMeanDifference) {
    const cv::Mat grey = plain(60, 17, cv::Scalar::all(100));
    // The first `pixels` pixels, column by column, 50 levels brighter: 51 of the 1020 pixels make 2.5.
    const auto brighter = [&](int pixels, int by = 50) {
        cv::Mat image = grey.clone();
        for (int i = 0; i < pixels; ++i) image.at<cv::Vec3b>(i % 17, i / 17) += cv::Vec3b::all(static_cast<uchar>(by));
        return image;
    };
    const auto crops = [](cv::Mat slots, cv::Mat weight) { return ProgressCrops{slots, weight}; };
    struct Case {
        const char* what;
        ProgressCrops after;
        bool changed;
    };
    const Case cases[] = {
        {"same", crops(grey, grey), false},
        {"slots exactly 2.5 apart", crops(brighter(51), grey), true},
        {"slots just under 2.5 apart", crops(brighter(50), grey), false},
        {"every slots sample moved, no more than capture noise", crops(brighter(1020, 24), grey), false},
        {"slots moved by the frame edge", crops(plain(59, 17, cv::Scalar::all(100)), grey), true},
        {"slots gone, weight decides", crops(cv::Mat(), plain(60, 17, cv::Scalar::all(130))), true},
        {"slots gone, weight same", crops(cv::Mat(), grey), false},
    };
    for (const Case& c : cases) EXPECT_EQ(progress_changed(crops(grey, grey), c.after), c.changed) << c.what;
}

}  // namespace
