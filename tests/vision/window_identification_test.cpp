// Telling the storage window from the inventory: overlap rules, the cascades and the panel band.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "vision/window_identification.h"

namespace {

using namespace vision;
using vision_test::paste;
using vision_test::texture;

TEST(BoxesOverlap, GapOfExactlyPadCountsAsApart) {
    const Box a{100, 100, 50, 20};
    struct Case {
        std::optional<Box> b;
        bool overlap;
    };
    const Case cases[] = {{Box{158, 100, 30, 20}, false},  // gap 8
                          {Box{157, 100, 30, 20}, true},   // gap 7
                          {Box{100, 128, 50, 20}, false},
                          {Box{100, 127, 50, 20}, true},
                          {std::nullopt, false}};
    for (const Case& c : cases) EXPECT_EQ(boxes_overlap(a, c.b), c.overlap);
    EXPECT_FALSE(boxes_overlap(std::nullopt, a));
}

TEST(InventoryMatchesKafra, FirstRuleThatApplies) {
    struct Case {
        std::optional<Box> inv, kafra;
        bool matches;
    };
    const Case cases[] = {
        {std::nullopt, Box{300, 100, 100, 20}, false},
        {Box{220, 100, 100, 20}, std::nullopt, true},             // the storage side, no storage needed
        {Box{100, 100, 80, 20}, std::nullopt, false},
        {Box{190, 110, 20, 20}, Box{100, 100, 60, 20}, true},     // same band, right of storage x - 24
        {Box{50, 110, 20, 20}, Box{100, 100, 60, 20}, false},     // same band, too far left
        {Box{190, 140, 20, 20}, Box{100, 100, 60, 20}, false},    // tops 40 apart
        {Box{150, 300, 100, 20}, Box{260, 305, 100, 20}, true},   // within 16 px
    };
    for (const Case& c : cases) EXPECT_EQ(inventory_matches_kafra(c.inv, c.kafra), c.matches);
}

TEST(FindWithdrawInventory, StorageLookAlikeIsRefused) {
    vision_test::UserTemplates folder;
    const cv::Mat storage_title = texture(120, 20, 31), chrome = texture(100, 20, 32);
    folder.add("kafra_storage_title.png", storage_title);
    folder.add("inventory.png", chrome);  // a badly taught copy: the storage window's left chrome
    cv::Mat frame = vision_test::game_frame();
    paste(frame, storage_title, 310, 150);
    paste(frame, chrome, 200, 150);
    const vision_test::CapturedLines lines;
    const Hit hit = find_withdraw_inventory(frame);
    EXPECT_FALSE(hit.found);
    EXPECT_EQ(hit.confirmed, false);
    EXPECT_EQ(hit.ignored, "kafra-title");
    EXPECT_EQ(hit.box, (Box{200, 150, 100, 20}));
    ASSERT_FALSE(lines.lines().empty());
    EXPECT_EQ(lines.lines().front(),
              "หัวข้อกระเป๋าที่ {'x': 200, 'y': 150, 'w': 100, 'h': 20} ทับคลัง {'x': 310, 'y': 150, 'w': 120, 'h': 20} "
              "จะไม่ใช้จุดนี้");
}

TEST(FindWithdrawInventory, InventoryBesideTheStorageIsKept) {
    vision_test::UserTemplates folder;
    const cv::Mat storage_title = texture(120, 20, 33), inventory_title = texture(100, 20, 34);
    folder.add("kafra_storage_title.png", storage_title);
    folder.add("inventory.png", inventory_title);
    cv::Mat frame = vision_test::game_frame();
    paste(frame, storage_title, 500, 150);
    paste(frame, inventory_title, 40, 200);
    const Hit inventory = find_withdraw_inventory(frame);
    EXPECT_TRUE(inventory.found);
    EXPECT_EQ(inventory.box, (Box{40, 200, 100, 20}));
    EXPECT_FALSE(inventory.fallback);
    EXPECT_EQ(kafra_title_box(frame), (Box{500, 150, 120, 20}));
}

TEST(FindKafraStorage, GatedMatchFallsToThePanelAndStillGivesTheTitleBox) {
    vision_test::UserTemplates folder;
    const cv::Mat storage_title = texture(120, 20, 35);
    folder.add("kafra_storage_title.png", storage_title);
    cv::Mat frame = vision_test::game_frame();
    paste(frame, storage_title, 500, 60);  // above y 80: "status-bar"
    const Hit gated = find_kafra_storage(frame);
    EXPECT_FALSE(gated.found);
    EXPECT_EQ(gated.ignored, "status-bar");
    EXPECT_FALSE(gated.fallback);
    EXPECT_EQ(kafra_title_box(frame), (Box{500, 60, 120, 20}));

    // With its white list under it the window is placed from the panel instead.
    frame(cv::Rect(500, 110, 260, 300)).setTo(cv::Scalar(250, 250, 250));
    const vision_test::CapturedLines lines;
    const Hit panel = find_kafra_storage(frame);
    EXPECT_TRUE(panel.found);
    EXPECT_EQ(panel.method, "panel");
    EXPECT_EQ(panel.box, (Box{500, 86, 260, 22}));
    EXPECT_EQ(lines.lines(), std::vector<std::string>{
                                 "ใช้แผงขาวหาคลังที่ {'x': 500, 'y': 86, 'w': 260, 'h': 22} เพราะเทมเพลตไม่ติด"});
}

TEST(ExpandStoragePanel, WidensToTheWhiteBandUnderTheTitle) {
    cv::Mat frame = vision_test::game_frame();
    frame(cv::Rect(500, 166, 281, 1)).setTo(cv::Scalar(240, 240, 240));  // row 166 = 130 + 20 + 16
    EXPECT_EQ(expand_storage_panel(frame, Box{520, 130, 240, 20}), (Box{500, 130, 281, 20}));
    // Start column held at the frame's last column; the band cannot pass it.
    cv::Mat edge = vision_test::game_frame();
    edge(cv::Rect(900, 166, 124, 1)).setTo(cv::Scalar(240, 240, 240));
    EXPECT_EQ(expand_storage_panel(edge, Box{1000, 130, 200, 20}), (Box{900, 130, 200, 20}));
    EXPECT_EQ(expand_storage_panel(cv::Mat(), Box{1, 2, 3, 4}), (Box{1, 2, 3, 4}));
}

}  // namespace
