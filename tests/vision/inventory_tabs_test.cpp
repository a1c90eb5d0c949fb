// Inventory tab points and the selected tab told by its coloured pixels.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "vision/inventory_tabs.h"

namespace {

using namespace vision;

const Box kTitle{100, 200, 120, 18};

// A frame whose tabs show `counts` strongly coloured pixels each, in one row of the tab's patch.
cv::Mat tabs_with(const std::vector<int>& counts) {
    cv::Mat frame = vision_test::game_frame(cv::Scalar(90, 90, 90));
    const auto points = inventory_tab_points(frame, kTitle);
    for (std::size_t i = 0; i < counts.size(); ++i)
        for (int n = 0; n < counts[i]; ++n) frame.at<cv::Vec3b>(points[i].cy - 10 + n / 20, points[i].cx - 10 + n % 20) = {0, 160, 255};
    return frame;
}

TEST(InventoryTabs, PointsFromTheConfiguredStrip) {
    const auto points = inventory_tab_points(cv::Mat(), kTitle);
    ASSERT_EQ(points.size(), 4u);
    const int cy[] = {235, 268, 300, 332};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(points[i].index, i);
        EXPECT_EQ(points[i].cx, 111);
        EXPECT_EQ(points[i].cy, cy[i]);
        EXPECT_EQ(points[i].box, (Box{94, 220, 34, 145}));
    }
}

TEST(InventoryTabs, SelectedWhenItDominates) {
    struct Case {
        std::vector<int> counts;
        std::optional<int> index;
    };
    const Case cases[] = {
        {{0, 24, 8, 0}, 1},  {{0, 24, 9, 0}, std::nullopt}, {{7, 0, 0, 0}, std::nullopt},
        {{0, 0, 30, 30}, std::nullopt}, {{0, 0, 0, 400}, 3},  {{0, 0, 0, 0}, std::nullopt},
    };
    for (const Case& c : cases) {
        const TabReading reading = active_inventory_tab(tabs_with(c.counts), kTitle);
        EXPECT_EQ(reading.index, c.index);
        EXPECT_EQ(reading.scores, c.counts);
    }
    EXPECT_EQ(active_inventory_tab(cv::Mat(), kTitle).to_json().dump(), R"({"index":null,"scores":[]})");
}

TEST(InventoryTabs, PatchCutAtTheFrameEdge) {
    cv::Mat frame = vision_test::plain(1024, 768, cv::Scalar(0, 160, 255));
    const TabReading reading = active_inventory_tab(frame, Box{-100, 200, 120, 18});  // tabs at x -89
    EXPECT_EQ(reading.scores, (std::vector<int>{0, 0, 0, 0}));
    const TabReading edge = active_inventory_tab(frame, Box{-5, 200, 120, 18});  // tabs at x 6: 16 columns in view
    EXPECT_EQ(edge.scores, (std::vector<int>{320, 320, 320, 320}));
    EXPECT_FALSE(edge.index);
}

}  // namespace
