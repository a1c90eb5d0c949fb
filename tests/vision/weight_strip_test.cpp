// The weight strip: found by its icon (right-most position wins), the fallback crop and the ink.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "vision/weight_strip.h"

namespace {

using namespace vision;
using vision_test::paste;

// A taught strip template: a textured 22-column icon, then a light read-out area.
cv::Mat strip_template() {
    cv::Mat strip = vision_test::plain(110, 17, cv::Scalar(230, 230, 230));
    paste(strip, vision_test::texture(22, 17, 91), 0, 0);
    return strip;
}

TEST(WeightStrip, SearchedBelowTheTitleRightMostWins) {
    vision_test::UserTemplates folder;
    const cv::Mat strip = strip_template();
    folder.add("inventory_weight.png", strip);
    cv::Mat frame = vision_test::game_frame();
    const Box title{300, 100, 280, 18};  // area: columns 296 to 587, rows 220 to 329
    paste(frame, strip.colRange(0, 22), 296 + 40, 220 + 11);
    paste(frame, strip.colRange(0, 22), 296 + 50, 220 + 10);
    paste(frame, strip.colRange(0, 22), 296 + 50, 220 + 40);
    const auto found = find_inventory_weight_box(frame, title);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->to_json().dump(), R"({"x":346,"y":230,"w":110,"h":17,"score":1.0,"found":true})");
    // Outside the area below the title the icon is not looked for; without a title, everywhere.
    cv::Mat far = vision_test::game_frame();
    paste(far, strip.colRange(0, 22), 700, 600);
    EXPECT_FALSE(find_inventory_weight_box(far, title));
    EXPECT_EQ(find_inventory_weight_box(far)->x, 700);
    // The crop is the strip's size, cut at the frame's edge.
    cv::Mat edge = vision_test::game_frame();
    paste(edge, strip.colRange(0, 22), 1000, 700);
    EXPECT_EQ(_weight_crop_from(edge, title, find_inventory_weight_box(edge)).size(), cv::Size(24, 17));
}

TEST(WeightStrip, FallbackRegionWithoutATaughtStrip) {
    const cv::Mat frame = vision_test::texture(1024, 768, 92);
    struct Case {
        int title_w, crop_w;
    };
    for (const Case& c : {Case{280, 110}, Case{200, 40}, Case{180, 40}, Case{330, 116}}) {
        const cv::Mat crop = inventory_weight_crop(frame, Box{100, 200, c.title_w, 18});
        EXPECT_EQ(crop.size(), cv::Size(c.crop_w, 17)) << c.title_w;
    }
}

TEST(WeightInk, DarkPixelsTrimmedToTheirExtent) {
    cv::Mat crop = vision_test::plain(40, 12, cv::Scalar::all(151));
    EXPECT_FALSE(_weight_ink(crop));
    crop.at<cv::Vec3b>(3, 5) = cv::Vec3b(150, 150, 150);
    crop.at<cv::Vec3b>(6, 20) = cv::Vec3b(0, 0, 0);  // a second group, an empty stretch between
    const auto ink = _weight_ink(crop);
    ASSERT_TRUE(ink);
    EXPECT_EQ(ink->size(), cv::Size(16, 4));
    EXPECT_EQ(ink->at<std::uint8_t>(0, 0), 255);
    EXPECT_EQ(ink->at<std::uint8_t>(3, 15), 255);
    EXPECT_EQ(cv::countNonZero(*ink), 2);
    cv::Mat grey(5, 5, CV_8U, cv::Scalar(200));
    grey.at<std::uint8_t>(2, 2) = 10;
    EXPECT_EQ(_weight_ink(grey)->size(), cv::Size(1, 1));
    EXPECT_FALSE(_weight_ink(cv::Mat()));
}

}  // namespace
