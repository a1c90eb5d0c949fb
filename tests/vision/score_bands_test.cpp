// Scores in the bands that recognition's later steps are about, reached as a user reaches them:
// with copies taught from a client whose windows drifted (heavier or shifted text, a window caught
// while it faded in). Copies at about 0.6 and 0.75 take the storage and inventory cascades to
// their weak-template steps, the raw floor of the storage title box and the inventory's default
// template; the storage's close button is found or placed by its fixed point.
#include <gtest/gtest.h>

#include "../support/element_score.h"
#include "fixtures.h"
#include "sim/game_client.h"
#include "sim/game_client_layout.h"
#include "vision/events.h"
#include "vision/title_bars.h"
#include "vision/window_identification.h"

namespace {

using namespace vision;
namespace L = sim::client_layout;
using sim::ClientWindow;
using vision_test::box_of;
using vision_test::inside;

sim::GameClientSetup storage_and_inventory() {
    sim::GameClientSetup setup;
    setup.open_windows = {ClientWindow::Inventory, ClientWindow::Storage, ClientWindow::KafraNotice};
    return setup;
}

sim::Drift heavier(cv::Point shift = {0, 0}) {
    sim::Drift drift;
    drift.heavy_text = true;
    drift.text_shift = shift;
    return drift;
}

sim::Drift shifted(cv::Point shift) {
    sim::Drift drift;
    drift.text_shift = shift;
    return drift;
}

// What the template capture would save from the `frames`-th frame of a client whose `window`
// drifts so: the pixels of `part`, given where the default layout has it.
cv::Mat taught_copy(ClientWindow window, const cv::Rect& part, const sim::Drift& drift, int frames = 1) {
    sim::GameClientSetup setup = storage_and_inventory();
    setup.look.drift[window] = drift;
    sim::GameClient client(setup);
    cv::Mat frame;
    for (int k = 0; k < frames; ++k) frame = client.frame();
    return frame(part).clone();
}

struct Band {
    double low, high;  // low included, high not
};
::testing::AssertionResult in(double score, Band band) {
    if (score >= band.low && score < band.high) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << score << " outside " << band.low << " to " << band.high;
}

const Band kAboutSixty{0.55, 0.68};
const Band kAboutSeventyFive{0.70, 0.78};

TEST(ScoreBands, StorageCopiesAtSixtyAreWeakAtSeventyFiveFound) {
    const cv::Mat frame = vision_test::client_frame(storage_and_inventory());
    const Box title = box_of(L::kStorageTitleTemplate);
    struct Case {
        sim::Drift drift;
        Band band;
        bool weak;
    };
    for (const Case& c : {Case{heavier(), kAboutSixty, true}, Case{shifted({0, 1}), kAboutSeventyFive, false}}) {
        vision_test::UserTemplates folder;
        folder.add("kafra_storage_title.png", taught_copy(ClientWindow::Storage, L::kStorageTitleTemplate, c.drift));
        const Hit hit = find_kafra_storage(frame);
        EXPECT_TRUE(in(hit.score, c.band));
        EXPECT_TRUE(hit.found);
        EXPECT_TRUE(hit.box && std::abs(hit.box->x - title.x) <= 1 && std::abs(hit.box->y - title.y) <= 1);
        EXPECT_EQ(hit.fallback.has_value(), c.weak);
    }
}

TEST(ScoreBands, AStorageTitleBelowItsGateCountsFromSeventy) {
    // The title at y 430, below the element's gate at 420, with too little of the window in view
    // for the white panel.
    sim::GameClientSetup setup = storage_and_inventory();
    setup.open_windows = {ClientWindow::Inventory, ClientWindow::Storage};
    setup.placement.place(ClientWindow::Storage, {620, 430});
    const cv::Mat frame = vision_test::client_frame(setup);
    const Box title = box_of(setup.placement.of(ClientWindow::Storage, L::kStorageTitleTemplate));
    struct Case {
        sim::Drift drift;
        Band band;
        bool kept;
    };
    for (const Case& c : {Case{heavier(), kAboutSixty, false}, Case{shifted({0, 1}), kAboutSeventyFive, true}}) {
        vision_test::UserTemplates folder;
        folder.add("kafra_storage_title.png", taught_copy(ClientWindow::Storage, L::kStorageTitleTemplate, c.drift));
        const vision_test::CapturedLines quiet;
        const Hit hit = find_kafra_storage(frame);
        EXPECT_FALSE(hit.found);
        EXPECT_EQ(hit.ignored, "chat-bar");
        EXPECT_TRUE(in(hit.score, c.band));
        const auto kept = kafra_title_box(frame);
        EXPECT_EQ(kept.has_value(), c.kept);
        if (kept) {
            EXPECT_TRUE(std::abs(kept->x - title.x) <= 1 && std::abs(kept->y - title.y) <= 1);
        }
    }
}

TEST(ScoreBands, InventoryCopiesAtSixtyAndSeventyFiveAreWeak) {
    const cv::Mat frame = vision_test::client_frame(storage_and_inventory());
    for (const auto& [drift, band] : {std::pair{shifted({0, 2}), kAboutSixty}, std::pair{heavier(), kAboutSeventyFive}}) {
        vision_test::UserTemplates folder;
        folder.add("inventory.png", taught_copy(ClientWindow::Inventory, L::kInventoryTitleTemplate, drift));
        const Hit hit = find_withdraw_inventory(frame);
        EXPECT_TRUE(in(hit.score, band));
        EXPECT_TRUE(hit.found);
        EXPECT_EQ(hit.fallback, "weak-template");
        EXPECT_EQ(hit.box, box_of(L::kInventoryTitleTemplate));
    }
}

TEST(ScoreBands, AnInventoryCopyUnderTheWeakFloorGivesWayToTheDefault) {
    // Taught in the first of sixteen frames in which the window faded in: mostly the field behind it.
    sim::Drift fading;
    fading.fade_frames = 16;
    vision_test::UserTemplates folder;
    folder.add("inventory.png", taught_copy(ClientWindow::Inventory, L::kInventoryTitleTemplate, fading));
    const cv::Mat frame = vision_test::client_frame(storage_and_inventory());
    EXPECT_LT(find_event(frame, "inventory").score, 0.55);
    const vision_test::CapturedLines lines;
    const Hit hit = find_withdraw_inventory(frame);
    EXPECT_TRUE(hit.found);
    EXPECT_FALSE(hit.fallback);
    EXPECT_EQ(hit.box, box_of(L::kInventoryTitleTemplate));
    ASSERT_EQ(lines.lines().size(), 1u);
    EXPECT_EQ(lines.lines()[0],
              "รูปกระเป๋าที่เตรียมเครื่องทับคลัง จะใช้รูปในชุดโปรแกรมที่ {'x': 40, 'y': 160, 'w': 280, 'h': 20}");
}

TEST(ScoreBands, StorageCloseButtonFoundOrPlacedByItsFixedPoint) {
    sim::GameClientSetup setup = storage_and_inventory();
    setup.open_windows = {ClientWindow::Inventory, ClientWindow::Storage};
    const cv::Mat frame = vision_test::client_frame(setup);
    const Box title = box_of(L::kStorageTitleTemplate);
    const cv::Rect& button = L::kStorageCloseButton;
    const Box bar = expand_window_title(frame, title);
    const Point fixed{bar.x + bar.w * 9 / 10, bar.y + 440};
    ASSERT_TRUE(inside(fixed, button));
    // A copy scoring 0.8 or more is found far enough below the title and clicked at its centre; one
    // at about 0.75 misses, and the fixed point stands in.
    for (const auto& [drift, found] : {std::pair{heavier(), true}, std::pair{shifted({0, 2}), false}}) {
        vision_test::UserTemplates folder;
        folder.add("kafra_notice_close.png", taught_copy(ClientWindow::KafraNotice, L::kKafraNoticeClose, drift));
        const Point target = storage_close_target(frame, title);
        EXPECT_TRUE(inside(target, button));
        EXPECT_EQ(target == fixed, !found) << target.x << "," << target.y;
    }
}

TEST(ScoreBands, DriftedWindowsMeasuredForTheFlows) {
    struct Case {
        const char* what;
        sim::Drift drift;
        Band band;
    };
    const Case cases[] = {
        {"clean", {}, {0.99, 1.01}},
        {"text one pixel lower", shifted({0, 1}), {0.80, 0.88}},
        {"heavier text", heavier(), {0.70, 0.78}},
    };
    for (const Case& c : cases) {
        sim::GameClientSetup setup = storage_and_inventory();
        setup.look.drift[ClientWindow::Inventory] = c.drift;
        const sim::GameClient client(setup);
        EXPECT_TRUE(in(test_support::element_score(client, "inventory"), c.band)) << c.what;
    }
}

}  // namespace
