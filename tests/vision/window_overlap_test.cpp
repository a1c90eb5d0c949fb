// Where the storage and the inventory overlap: the storage's raise point keeps off its cross and off
// the inventory, and the drop point moves off the storage onto a cell that shows.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "vision/window_overlap.h"

namespace {

using vision::Box;
using vision::Point;

TEST(WindowOverlap, TheStorageIsRaisedWhereNeitherItsCrossNorTheInventoryLies) {
    struct Case {
        const char* name;
        Box inventory;
        std::optional<Point> raise;
    };
    const Box title{300, 96, 280, 22};  // its cross ends the bar at x 580
    const Case cases[] = {
        {"clear of the inventory: well into the bar", {0, 400, 304, 205}, Point{352, 107}},
        {"over the title's left part: its free end", {200, 100, 304, 205}, Point{533, 107}},
        {"over all of the title but the cross: the list's margin below",
         {260, 90, 304, 205}, Point{320, 90 + 205 + 24}},
        {"over the title and the whole list", {260, 90, 400, 440}, std::nullopt},
    };
    const cv::Mat frame = vision_test::game_frame();
    for (const Case& c : cases)
        EXPECT_EQ(vision::storage_raise_point(frame, title, c.inventory), c.raise) << c.name;
}

TEST(WindowOverlap, TheDropMovesOntoACellTheStorageLeavesInView) {
    const Box inventory_title{200, 100, 280, 20};
    const Point dest{302, 208};
    // Cells start 39 px right of and 14 px below the title, 32 px square.
    EXPECT_EQ(vision::drop_point_in_view(inventory_title, {600, 96, 280, 430}, dest), dest) << "nothing over it";
    EXPECT_EQ(vision::drop_point_in_view(inventory_title, {300, 96, 280, 430}, dest), (Point{287, 194}))
        << "the nearest cell 12 px clear of the storage";
    EXPECT_EQ(vision::drop_point_in_view(inventory_title, {200, 60, 400, 430}, dest), std::nullopt) << "all covered";
}

}  // namespace
