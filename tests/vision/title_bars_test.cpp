// Title bars grown over their light chrome, and the close points derived from them.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "sim/game_client_layout.h"
#include "vision/events.h"
#include "vision/inventory_grid.h"
#include "vision/storage_rows.h"
#include "vision/title_bars.h"

namespace {

using namespace vision;

// A frame whose row 110 (the sampled row of a title at y 100, h 20) is light grey everywhere.
cv::Mat chrome_row_frame() {
    cv::Mat frame = vision_test::game_frame();
    frame.row(110).setTo(cv::Scalar(200, 200, 200));
    return frame;
}

TEST(ExpandWindowTitle, GrowsWithinItsLimits) {
    const cv::Mat frame = chrome_row_frame();
    struct Case {
        Box title;
        std::optional<int> stop_x;
        Box bar;
    };
    const Case cases[] = {
        {{100, 100, 60, 20}, std::nullopt, {20, 100, 320, 20}},
        {{100, 100, 300, 20}, std::nullopt, {20, 100, 380, 20}},  // already wider than max_width
        {{0, 100, 60, 20}, std::nullopt, {0, 100, 320, 20}},      // at column 0 the left edge stays
        {{100, 100, 60, 20}, 120, {20, 100, 140, 20}},             // stop_x left of the title's end
        {{900, 100, 60, 20}, 5000, {820, 100, 204, 20}},           // stop_x beyond the frame
    };
    for (const Case& c : cases) EXPECT_EQ(expand_window_title(frame, c.title, 320, 80, c.stop_x), c.bar);
}

TEST(ExpandWindowTitle, LightGreenEndsTheBarLightGreyDoesNot) {
    cv::Mat frame = chrome_row_frame();
    frame.at<cv::Vec3b>(110, 170) = cv::Vec3b(150, 210, 160);  // H 60ish, S about 73, V 210: green
    EXPECT_EQ(expand_window_title(frame, Box{100, 100, 60, 20}).w, 150);
    frame.at<cv::Vec3b>(110, 170) = cv::Vec3b(190, 200, 195);  // light grey
    EXPECT_EQ(expand_window_title(frame, Box{100, 100, 60, 20}).w, 320);
}

TEST(ExpandWindowTitle, SampledRowHeldInsideTheFrame) {
    cv::Mat frame = vision_test::game_frame();
    frame.row(767).setTo(cv::Scalar(200, 200, 200));
    EXPECT_EQ(expand_window_title(frame, Box{100, 765, 60, 20}), (Box{20, 765, 320, 20}));
    EXPECT_EQ(expand_window_title(cv::Mat(), Box{100, 765, 60, 20}), (Box{100, 765, 60, 20}));
}

TEST(ClosePoints, TitleCrossAndStorageFallbackPoint) {
    EXPECT_EQ(title_close_point(Box{300, 100, 320, 18}), (Point{614, 109}));
    EXPECT_EQ(title_close_point(Box{300, 100, 40, 10}), (Point{334, 107}));
    const cv::Mat frame = chrome_row_frame();
    EXPECT_EQ(title_close_point(Box{100, 100, 60, 20}, frame), (Point{334, 110}));
    // No close button in view: the fixed point below the bar.
    cv::Mat plain = vision_test::game_frame();
    EXPECT_EQ(storage_close_target(plain, Box{300, 100, 320, 18}), (Point{588, 540}));
}

TEST(ClosePoints, StorageCloseButtonFoundFarBelowTheTitle) {
    vision_test::UserTemplates folder;
    const cv::Mat button = vision_test::texture(20, 16, 41);
    folder.add("kafra_notice_close.png", button);
    cv::Mat frame = vision_test::game_frame();
    vision_test::paste(frame, button, 540, 470);  // inside the search area (498, 450, 134, 140)
    EXPECT_EQ(storage_close_target(frame, Box{300, 100, 320, 18}), (Point{550, 478}));
}

// Windows without a dark edge on a ground as light as their bars: each bar ends at its window's
// own edge, and what is placed from it stays on the window.
TEST(ExpandWindowTitle, StopsAtTheWindowsEdgeOnALightGround) {
    namespace L = sim::client_layout;
    using vision_test::box_of;
    using vision_test::inside;
    for (const int grey : {200, 235}) {
        for (const bool outlines : {false, true}) {
            sim::GameClientSetup setup;
            setup.open_windows = {sim::ClientWindow::Storage, sim::ClientWindow::Inventory};
            setup.look.scene.ground = sim::Ground::Flat;
            setup.look.scene.grey = grey;
            setup.look.outlines = outlines;
            const cv::Mat frame = vision_test::client_frame(setup);
            const Box inventory = box_of(L::kInventoryTitleTemplate), storage = box_of(L::kStorageTitleTemplate);
            const std::string where = "ground " + std::to_string(grey) + (outlines ? " outlined" : " bare");
            EXPECT_EQ(expand_window_title(frame, inventory), (Box{40, 160, 304, 20})) << where;
            EXPECT_EQ(expand_window_title(frame, storage, 360, 160), (Box{620, 120, 280, 22})) << where;
            EXPECT_TRUE(inside(title_close_point(inventory, frame), L::kInventoryCloseX)) << where;
            EXPECT_TRUE(inside(title_close_point(storage, frame), L::kStorageCloseX)) << where;
            EXPECT_EQ(store_first_slot(frame, inventory).x, L::inventory_cell(0).x) << where;
            const vision_test::CapturedLines quiet;
            const auto rows = storage_row_points(frame, storage, 3);
            for (int i = 0; i < 3; ++i)
                EXPECT_TRUE(inside(Point{rows[i].cx, rows[i].cy}, L::storage_picture(i))) << where << " row " << i;
        }
    }
}

// The storage's text drawn a pixel off moves the title match and with it the sampled row; a pixel
// low, the list's first row line lies 12 px below it in nearly the bar's colour, but a line is no
// ground: the bar still spans the window and both close points land on the storage's buttons.
TEST(ExpandWindowTitle, DriftedStorageTextStillSpansTheWindow) {
    namespace L = sim::client_layout;
    for (const cv::Point shift : {cv::Point{0, 0}, cv::Point{0, 1}, cv::Point{1, 0}, cv::Point{-1, 0}, cv::Point{1, 1}}) {
        sim::GameClientSetup setup;
        setup.open_windows = {sim::ClientWindow::Storage};
        setup.look.scene.brightness = 1.3;
        setup.look.jitter = 1;
        setup.look.drift[sim::ClientWindow::Storage].text_shift = shift;
        const cv::Mat frame = vision_test::client_frame(setup);
        const Hit title = find_event(frame, "kafra_storage");
        const std::string where = "text shift " + std::to_string(shift.x) + "," + std::to_string(shift.y);
        ASSERT_TRUE(title.found && title.box) << where;
        const Box bar = expand_window_title(frame, *title.box);
        EXPECT_EQ(bar.x, L::kStorage.x) << where;
        EXPECT_EQ(bar.w, L::kStorage.width) << where;
        EXPECT_TRUE(vision_test::inside(storage_close_target(frame, *title.box), L::kStorageCloseButton)) << where;
        EXPECT_TRUE(vision_test::inside(title_close_point(*title.box, frame), L::kStorageCloseX)) << where;
    }
}

}  // namespace
