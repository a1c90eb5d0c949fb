// The inventory grid: the occupancy test, both placements, the first occupied cell and the count.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "vision/inventory_grid.h"

namespace {

using namespace vision;
using vision_test::plain;

// Half the pixels 0 and half 80 (grey): a deviation of exactly 40 and no saturation.
cv::Mat deviation_forty(int w, int h) {
    cv::Mat tile = plain(w, h, cv::Scalar::all(0));
    tile(cv::Rect(0, 0, w, h / 2)).setTo(cv::Scalar::all(80));
    return tile;
}

TEST(SlotHasItem, DeviationOrSaturation) {
    struct Case {
        const char* what;
        cv::Mat tile;
        bool item;
    };
    const Case cases[] = {
        {"one grey", plain(32, 32, cv::Scalar::all(128)), false},
        {"strong red", plain(32, 32, cv::Scalar(0, 0, 255)), true},
        {"deviation exactly 40", deviation_forty(32, 32), false},
        {"pale colour", plain(32, 32, cv::Scalar(200, 200, 212)), true},  // saturation about 14
        {"7 rows", plain(32, 7, cv::Scalar(0, 0, 255)), false},
        {"7 columns", plain(7, 32, cv::Scalar(0, 0, 255)), false},
        {"8 by 8", plain(8, 8, cv::Scalar(0, 0, 255)), true},
        {"empty", cv::Mat(), false},
    };
    for (const Case& c : cases) EXPECT_EQ(slot_has_item(c.tile), c.item) << c.what;
}

class InventoryGrid : public ::testing::Test {
protected:
    cv::Mat frame = vision_test::game_frame();
    const Box title{100, 200, 120, 18};  // no chrome around it: the bar is the title
    void fill(const Slot& slot) { frame(cv::Rect(slot.x + 4, slot.y + 4, 24, 24)).setTo(cv::Scalar(0, 0, 255)); }
};

TEST_F(InventoryGrid, StoreGridFromTheBar) {
    const Slot first = store_first_slot(frame, title);
    EXPECT_EQ(first.to_json().dump(), R"({"row":0,"col":0,"x":139,"y":214,"w":32,"h":32,"cx":155,"cy":230})");
    const Slot beyond = store_grid_slot(frame, title, 0, 8);
    EXPECT_EQ(beyond.x, 139 + 8 * 32);
    EXPECT_EQ(store_grid_slot(frame, title, 2, 3, Box{0, 0, 10, 10}).x, 39 + 3 * 32);
}

TEST_F(InventoryGrid, FirstOccupiedAndCountAgree) {
    EXPECT_FALSE(find_first_occupied_store_slot(frame, title));
    EXPECT_EQ(inventory_grid_occupied(frame, title), 0);
    fill(store_grid_slot(frame, title, 3, 7));
    const auto last = find_first_occupied_store_slot(frame, title);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->row, 3);
    EXPECT_EQ(last->col, 7);
    fill(store_grid_slot(frame, title, 1, 2));
    EXPECT_EQ(find_first_occupied_store_slot(frame, title)->row, 1);
    EXPECT_EQ(inventory_grid_occupied(frame, title), 2);
    EXPECT_TRUE(store_slot_has_item(frame, title, 1, 2));
    EXPECT_FALSE(store_slot_has_item(frame, title));
}

TEST_F(InventoryGrid, TitleBoxGridStopsAtTheFooter) {
    for (int col = 0; col < 8; ++col) frame(cv::Rect(108 + col * 32 + 4, 228 + 3 * 32 + 4, 24, 24)).setTo(cv::Scalar(0, 0, 255));
    frame(cv::Rect(108 + 4, 228 + 4, 24, 24)).setTo(cv::Scalar(0, 0, 255));
    const auto slots = inventory_slots(frame, title);
    ASSERT_EQ(slots.size(), 32u);
    EXPECT_EQ(slots[0].occupied, true);
    EXPECT_EQ(slots[1].occupied, false);
    for (int col = 0; col < 8; ++col) EXPECT_EQ(slots[24 + col].occupied, false);  // fourth row: the read-out line
    EXPECT_EQ(slots[0].to_json().dump(),
              R"({"row":0,"col":0,"x":108,"y":228,"w":32,"h":32,"occupied":true,"cx":124,"cy":244})");
}

TEST(SlotChanged, EmptyShapeAndMeanDifference) {
    const cv::Mat grey = plain(32, 32, cv::Scalar::all(100));
    EXPECT_TRUE(slot_changed(cv::Mat(), grey));
    EXPECT_FALSE(slot_changed(grey, grey.clone()));
    EXPECT_TRUE(slot_changed(grey, plain(32, 32, cv::Scalar::all(107))));   // exactly 7
    EXPECT_FALSE(slot_changed(grey, plain(32, 32, cv::Scalar::all(106))));
    EXPECT_TRUE(slot_changed(grey, plain(31, 32, cv::Scalar::all(100))));
    const Slot slot{0, 0, 1020, 760, 32, 32, std::nullopt, 1036, 776};
    EXPECT_EQ(crop_slot(vision_test::game_frame(), slot).size(), cv::Size(4, 8));
}

}  // namespace
