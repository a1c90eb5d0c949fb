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
    // Every sample of the left `columns` columns 5 levels brighter.
    const auto brighter = [&](int columns) {
        cv::Mat image = grey.clone();
        image(cv::Rect(0, 0, columns, 17)).setTo(cv::Scalar::all(105));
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
        {"slots exactly 2.5 apart", crops(brighter(30), grey), true},
        {"slots just under 2.5 apart", crops(brighter(29), grey), false},
        {"slots moved by the frame edge", crops(plain(59, 17, cv::Scalar::all(100)), grey), true},
        {"slots gone, weight decides", crops(cv::Mat(), plain(60, 17, cv::Scalar::all(120))), true},
        {"slots gone, weight same", crops(cv::Mat(), grey), false},
    };
    for (const Case& c : cases) EXPECT_EQ(progress_changed(crops(grey, grey), c.after), c.changed) << c.what;
}

}  // namespace
