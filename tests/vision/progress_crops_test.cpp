// The read-out crops below the inventory grid and their change test.
#include <gtest/gtest.h>

#include <functional>

#include "fixtures.h"
#include "sim/game_client.h"
#include "vision/progress_crops.h"

namespace {

using namespace vision;
using sim::ClientWindow;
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

// The read-outs on the simulated client before a withdraw and after it, as the game may show
// them: only a read-out that stayed in view tells whether it changed.
TEST(ProgressCrops, OnlyReadoutsThatStayedInViewTellAChange) {
    sim::GameClientSetup before;
    before.open_windows = {ClientWindow::Storage, ClientWindow::Inventory};
    before.look.jitter = 2;
    before.placement.place(ClientWindow::Inventory, {150, 300});
    const Box title{150, 300, 280, 20};
    const ProgressCrops seen = inventory_progress(vision_test::client_frame(before), title);

    struct Case {
        const char* what;
        std::function<void(sim::GameClientSetup&)> after;
        bool slots_in_view;
        bool weight_in_view;
        bool changed;  // as the read-outs in view tell it
    };
    const Case cases[] = {
        {"nothing happened, other noise", [](auto&) {}, true, true, false},
        {"a stack arrived",
         [](sim::GameClientSetup& s) {
             s.inventory[0].push_back({sim::ItemKind::WhitePotion, 30});
             s.weight += 300;
         },
         true, true, true},
        {"the quantity dialog over the slot count",
         [](sim::GameClientSetup& s) {
             s.open_windows.push_back(ClientWindow::Quantity);
             s.placement.place(ClientWindow::Quantity, {60, 470});
         },
         false, true, false},
        {"the storage raised over the weight read-out",
         [](sim::GameClientSetup& s) {
             s.open_windows = {ClientWindow::Inventory, ClientWindow::Storage};
             s.placement.place(ClientWindow::Storage, {300, 120});
         },
         true, false, false},
        {"the inventory closed", [](sim::GameClientSetup& s) { s.open_windows = {ClientWindow::Storage}; }, false,
         false, false},
    };
    for (const Case& c : cases) {
        sim::GameClientSetup after = before;
        after.look.seed = 7;
        c.after(after);
        const ProgressCrops raw = inventory_progress(vision_test::client_frame(after), title);
        const ProgressCrops kept = in_view(seen, raw);
        EXPECT_EQ(!kept.slots.empty(), c.slots_in_view) << c.what;
        EXPECT_EQ(!kept.weight.empty(), c.weight_in_view) << c.what;
        EXPECT_EQ(progress_changed(seen, kept), c.changed) << c.what;
        if (!c.slots_in_view || !c.weight_in_view) {
            EXPECT_TRUE(progress_changed(seen, raw)) << c.what << ": the pixels moved all the same";
        }
    }
}

}  // namespace
