// Frame summary, the window-opened test and the auto-battle button read from its colours.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "vision/detectors.h"

#include <opencv2/imgproc.hpp>

namespace {

using namespace vision;
using vision_test::paste;
using vision_test::plain;
using vision_test::texture;

const cv::Scalar kRed(0, 0, 255), kCyan(255, 255, 0), kGrey(128, 128, 128);

// A 20 by 10 tile with `red` red pixels and `cyan` cyan pixels, the rest grey.
cv::Mat tile_with(int red, int cyan) {
    cv::Mat tile = plain(20, 10, kGrey);
    int i = 0;
    for (int n = 0; n < red; ++n, ++i) tile.at<cv::Vec3b>(i / 20, i % 20) = cv::Vec3b(0, 0, 255);
    for (int n = 0; n < cyan; ++n, ++i) tile.at<cv::Vec3b>(i / 20, i % 20) = cv::Vec3b(255, 255, 0);
    return tile;
}

TEST(AttackColour, StateFromTheCounts) {
    struct Case {
        int red, cyan;
        const char* state;
    };
    const Case cases[] = {{40, 40, "on"}, {39, 39, "unknown"}, {45, 44, "off"}, {0, 40, "on"}, {40, 0, "off"}, {0, 0, "unknown"}};
    for (const Case& c : cases) {
        const ColorState state = attack_color_state(tile_with(c.red, c.cyan), Box{0, 0, 20, 10});
        EXPECT_EQ(state.state, c.state) << c.red << " red, " << c.cyan << " cyan";
        EXPECT_EQ(state.red, c.red);
        EXPECT_EQ(state.cyan, c.cyan);
    }
    const ColorState outside = attack_color_state(tile_with(50, 0), Box{100, 100, 10, 10});
    EXPECT_EQ(outside.to_json().dump(), R"({"state":"unknown","red":0,"cyan":0})");
    EXPECT_EQ(_hue_pixels(tile_with(10, 0), {}), 0);
}

TEST(AutoAttack, ColoursDecideWhicheverLookMatched) {
    vision_test::UserTemplates folder;
    cv::Mat button = plain(24, 24, kCyan);
    cv::rectangle(button, cv::Rect(6, 6, 12, 12), cv::Scalar(40, 40, 40), cv::FILLED);
    folder.add("auto_attack_off.png", button);  // only the off look is taught, the button shows cyan
    cv::Mat frame = vision_test::game_frame();
    paste(frame, button, 900, 40);
    const AutoAttackReading reading = detect_auto_attack(frame);
    EXPECT_TRUE(reading.found);
    EXPECT_EQ(reading.state, "on");
    EXPECT_EQ(reading.box, (Box{900, 40, 24, 24}));
    EXPECT_GE(reading.off_score, 0.99);

    const AutoAttackReading none = detect_auto_attack(cv::Mat());
    EXPECT_EQ(none.to_json().dump(),
              R"({"found":false,"state":"unknown","box":null,"red":0,"cyan":0,"off_score":0.0,"on_score":0.0})");
}

TEST(FrameSummary, SizeMeansAndBrightness) {
    const FrameSummary summary = describe_frame(plain(1024, 768, cv::Scalar(10, 20, 200)));
    EXPECT_EQ(summary.to_json().dump(), R"({"width":1024,"height":768,"mean_bgr":[10.0,20.0,200.0],"brightness":200.0})");
    EXPECT_EQ(describe_frame(cv::Mat()).width, 0);
}

TEST(UiOpen, ShapeOrMeanDifference) {
    const cv::Mat a = plain(40, 30, kGrey);
    EXPECT_TRUE(looks_like_ui_open(a, plain(41, 30, kGrey)));
    EXPECT_FALSE(looks_like_ui_open(a, a.clone(), 0.001));
    EXPECT_TRUE(looks_like_ui_open(a, plain(40, 30, cv::Scalar(132, 132, 132))));   // 4.0 exactly
    EXPECT_FALSE(looks_like_ui_open(a, plain(40, 30, cv::Scalar(131, 131, 131))));  // 3.0
    EXPECT_TRUE(looks_like_ui_open(cv::Mat(), a));
}

}  // namespace
