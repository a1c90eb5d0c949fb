// The white-panel vote: run lengths, stack height, the winning key and the fallback hits.
#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include "fixtures.h"
#include "sim/game_client_layout.h"
#include "vision/inventory_grid.h"
#include "vision/inventory_tabs.h"
#include "vision/panel_fallback.h"
#include "vision/storage_rows.h"
#include "vision/weight_digits.h"

namespace {

using namespace vision;

const cv::Scalar kNearWhite(250, 250, 250);

// White on the sampled rows first_row, first_row + step, ... (count of them), columns x0 to x1 - 1.
void white_rows(cv::Mat& frame, int x0, int x1, int first_row, int count, int step = 4) {
    for (int i = 0; i < count; ++i) frame(cv::Rect(x0, first_row + i * step, x1 - x0, 1)).setTo(kNearWhite);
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
        {250, 520, std::nullopt},            // light already left of min_x: a window across it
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
    EXPECT_FALSE(_white_panel_box(vision_test::plain(600, 70, kNearWhite)));
    EXPECT_FALSE(find_storage_panel_fallback(cv::Mat()).found);
}

// The client's light title bars are as wide as their panels and join their stacks: the title is
// found on the bar itself, not 24 px above it, and everything placed from it lands.
TEST(WhitePanel, OnTheClientTheTitleLandsOnTheLightBar) {
    namespace L = sim::client_layout;
    using sim::ClientWindow;
    using vision_test::inside;
    const cv::Point inventory_at(90, 230), storage_at(600, 90);
    for (const bool moved : {false, true}) {
        sim::GameClientSetup setup;
        setup.open_windows = {ClientWindow::Storage, ClientWindow::Inventory};
        if (moved) {
            setup.placement.place(ClientWindow::Inventory, inventory_at);
            setup.placement.place(ClientWindow::Storage, storage_at);
        }
        const sim::Placement& at = setup.placement;
        const cv::Mat frame = vision_test::client_frame(setup);
        const Hit storage = find_storage_panel_fallback(frame), inventory = find_inventory_panel_fallback(frame);
        ASSERT_TRUE(storage.found && inventory.found);
        const cv::Rect storage_window = at.window(ClientWindow::Storage), inventory_window = at.window(ClientWindow::Inventory);
        EXPECT_EQ(storage.box, (Box{storage_window.x, storage_window.y, storage_window.width, 22}));
        EXPECT_EQ(inventory.box, (Box{inventory_window.x, inventory_window.y, inventory_window.width, 22}));

        const Box& title = *inventory.box;
        EXPECT_EQ(store_first_slot(frame, title).y, at.of(ClientWindow::Inventory, L::inventory_cell(0)).y);
        EXPECT_EQ(inventory_grid_occupied(frame, title), 4);
        const auto tabs = inventory_tab_points(frame, title);
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(inside(Point{tabs[i].cx, tabs[i].cy}, at.of(ClientWindow::Inventory, L::inventory_tab(i)))) << i;
        EXPECT_EQ(read_inventory_weight(frame, title).text, "10355/24300");
        const vision_test::CapturedLines quiet;
        const auto rows = storage_row_points(frame, *storage.box, 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(inside(Point{rows[i].cx, rows[i].cy}, at.of(ClientWindow::Storage, L::storage_picture(i)))) << i;
    }
}

}  // namespace
