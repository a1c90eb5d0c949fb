// The white-panel vote: run lengths, stack height, the winning key and the fallback hits.
#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include "fixtures.h"
#include "vision/panel_fallback.h"

namespace {

using namespace vision;

const cv::Scalar kWhite(250, 250, 250);

// White on the sampled rows first_row, first_row + step, ... (count of them), columns x0 to x1 - 1.
void white_rows(cv::Mat& frame, int x0, int x1, int first_row, int count, int step = 4) {
    for (int i = 0; i < count; ++i) frame(cv::Rect(x0, first_row + i * step, x1 - x0, 1)).setTo(kWhite);
}

TEST(WhitePanel, RunLengthLimitsAreInclusive) {
    struct Case {
        int x0, x1;
        std::optional<Box> box;
    };
    const Case cases[] = {
        {400, 600, Box{400, 50, 200, 22}},  // exactly min_run
        {400, 780, Box{400, 50, 380, 22}},  // exactly max_run
        {400, 781, std::nullopt},
        {600, 1024, std::nullopt},           // 424 long
        {700, 1024, Box{700, 50, 324, 22}},  // ends at the frame's right edge
        {250, 520, Box{300, 50, 220, 22}},   // measured from min_x only
    };
    for (const Case& c : cases) {
        cv::Mat frame = vision_test::game_frame();
        white_rows(frame, c.x0, c.x1, 74, 60);
        EXPECT_EQ(_white_panel_box(frame, 300), c.box) << c.x0 << ".." << c.x1;
    }
}

TEST(WhitePanel, StackMustSpanOneHundredFortyRows) {
    cv::Mat short_stack = vision_test::game_frame(), tall_stack = vision_test::game_frame();
    white_rows(short_stack, 400, 650, 74, 35);  // span 136
    white_rows(tall_stack, 400, 650, 74, 36);   // span 140
    EXPECT_FALSE(_white_panel_box(short_stack, 300));
    EXPECT_EQ(_white_panel_box(tall_stack, 300), (Box{400, 50, 250, 22}));
    // 17 runs under one key are too few, however far apart.
    cv::Mat sparse = vision_test::game_frame();
    white_rows(sparse, 400, 650, 74, 17, 24);
    EXPECT_FALSE(_white_panel_box(sparse, 300));
}

TEST(WhitePanel, LargestSpanWinsThenTheEarlierKey) {
    cv::Mat frame = vision_test::game_frame();
    white_rows(frame, 650, 900, 74, 40);       // 40 runs, span 156
    white_rows(frame, 320, 570, 90, 20, 16);   // 20 runs, span 304
    EXPECT_EQ(_white_panel_box(frame, 300), (Box{320, 66, 250, 22}));

    cv::Mat twins = vision_test::game_frame();
    white_rows(twins, 650, 900, 74, 40);
    white_rows(twins, 320, 570, 74, 40);
    EXPECT_EQ(_white_panel_box(twins, 300), (Box{320, 50, 250, 22}));
}

TEST(WhitePanel, InventoryPanelMustStartLeftOfTwoHundredTwenty) {
    cv::Mat left = vision_test::game_frame(), right = vision_test::game_frame();
    white_rows(left, 10, 250, 74, 40);
    white_rows(right, 230, 450, 74, 40);
    const Hit found = find_inventory_panel_fallback(left);
    EXPECT_EQ(found.to_json().dump(),
              R"({"found":true,"method":"panel","score":0.5,"box":{"x":10,"y":50,"w":240,"h":22},)"
              R"("event":"inventory","label":"หน้าต่าง Inventory","confirmed":true})");
    const Hit miss = find_inventory_panel_fallback(right);
    EXPECT_EQ(miss.to_json().dump(),
              R"({"found":false,"method":"panel","score":0.0,"box":null,"event":"inventory",)"
              R"("label":"หน้าต่าง Inventory","confirmed":false})");
}

TEST(WhitePanel, NothingToSampleGivesNone) {
    EXPECT_FALSE(_white_panel_box(cv::Mat()));
    EXPECT_FALSE(_white_panel_box(vision_test::plain(600, 70, kWhite)));
    EXPECT_FALSE(find_storage_panel_fallback(cv::Mat()).found);
}

}  // namespace
