// Windows whose art drifts from the templates' as a real client's may: a tint mixed into the whole
// window, text drawn one weight heavier or a pixel off. The inventory still tells its selected tab
// and its occupied cells, and the Kafra notice is still found, while nothing else passes for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "fixtures.h"
#include "sim/game_client.h"
#include "sim/game_client_layout.h"
#include "vision/events.h"
#include "vision/inventory_grid.h"
#include "vision/inventory_tabs.h"
#include "vision/window_identification.h"

namespace {

using namespace vision;
namespace L = sim::client_layout;
using sim::ClientWindow;

const cv::Scalar kTints[] = {{40, 60, 200}, {40, 160, 220}, {200, 120, 40}};

sim::GameClientSetup noisy(std::vector<ClientWindow> open) {
    sim::GameClientSetup setup;
    setup.open_windows = std::move(open);
    setup.look.jitter = 1;
    setup.look.scene.brightness = 1.3;
    return setup;
}

TEST(DriftedWindows, ATintedInventoryStillTellsItsTabAndItsItems) {
    const vision_test::CapturedLines quiet;
    for (const cv::Scalar& tint : kTints) {
        for (int tab = 0; tab < 4; ++tab) {
            sim::GameClientSetup setup = noisy({ClientWindow::Storage, ClientWindow::Inventory});
            setup.inventory_tab = tab;
            setup.look.drift[ClientWindow::Inventory].tint = tint;
            setup.look.drift[ClientWindow::Inventory].heavy_text = true;
            const cv::Mat frame = vision_test::client_frame(setup);
            const std::string where = "tint " + std::to_string(tint[0]) + " tab " + std::to_string(tab);
            const Hit title = find_withdraw_inventory(frame);
            ASSERT_TRUE(title.found && title.box) << where;
            const Hit seen = find_event(frame, "inventory");
            EXPECT_TRUE(seen.found && seen.fallback == "weak-template") << where << " score " << seen.score;

            EXPECT_EQ(active_inventory_tab(frame, *title.box).index, tab) << where;
            const int items = static_cast<int>(setup.inventory[static_cast<std::size_t>(tab)].size());
            EXPECT_EQ(inventory_grid_occupied(frame, *title.box), items) << where;
            const std::optional<Slot> first = find_first_occupied_store_slot(frame, *title.box);
            ASSERT_EQ(first.has_value(), items > 0) << where;
            if (first) {
                EXPECT_EQ(std::pair(first->row, first->col), std::pair(0, 0)) << where;
            }
            EXPECT_EQ(store_slot_has_item(frame, *title.box, 0, items), false) << where;
        }
    }
}

// A tint takes its share of every contrast: pale items (a white potion, the ore, the feather)
// keep less against their cells than the occupancy test asks in the game's own colours, unless
// heavier digits beside them make up for it. Read with the tint taken off, every one counts.
TEST(DriftedWindows, ATintedInventoryCountsItsPaleItemsToo) {
    const vision_test::CapturedLines quiet;
    const cv::Scalar grey_tint{128, 128, 128};
    for (const double strength : {0.25, 0.45}) {
        for (const cv::Scalar& tint : {kTints[0], kTints[1], kTints[2], grey_tint}) {
            for (const int tab : {0, 2}) {
                sim::GameClientSetup setup = noisy({ClientWindow::Storage, ClientWindow::Inventory});
                setup.inventory[0].push_back({sim::ItemKind::WhitePotion, 7});
                setup.inventory_tab = tab;
                setup.look.drift[ClientWindow::Inventory].tint = tint;
                setup.look.drift[ClientWindow::Inventory].tint_strength = strength;
                const cv::Mat frame = vision_test::client_frame(setup);
                const std::string where = "tint " + std::to_string(tint[0]) + " strength " +
                                          std::to_string(strength) + " tab " + std::to_string(tab);
                const Hit title = find_withdraw_inventory(frame);
                ASSERT_TRUE(title.found && title.box) << where;
                const int items = static_cast<int>(setup.inventory[static_cast<std::size_t>(tab)].size());
                EXPECT_EQ(inventory_grid_occupied(frame, *title.box), items) << where;
            }
        }
    }
}

TEST(DriftedWindows, AKafraNoticeWithHeavierTextIsStillFound) {
    for (const bool tinted : {false, true}) {
        sim::GameClientSetup setup = noisy({ClientWindow::Storage, ClientWindow::KafraNotice});
        sim::Drift& drift = setup.look.drift[ClientWindow::KafraNotice];
        drift.text_shift = {1, 0};
        drift.heavy_text = true;
        if (tinted) drift.tint = kTints[0];
        const cv::Mat frame = vision_test::client_frame(setup);

        const Hit notice = find_event(frame, "kafra_notice");
        EXPECT_LT(notice.score, 0.78) << "below the sharp threshold, tinted " << tinted;
        ASSERT_TRUE(notice.found && notice.confirmed && notice.box) << tinted;
        EXPECT_EQ(notice.fallback, "weak-template");
        EXPECT_NEAR(notice.box->x, L::kKafraNotice.x, 2);
        EXPECT_NEAR(notice.box->y, L::kKafraNotice.y, 2);
        EXPECT_TRUE(scan_events(frame, {"kafra_notice"}).at("kafra_notice").found);
    }
}

// Frames with every other window, their texts heavier too: neither the notice nor the inventory
// is found where it is not.
TEST(DriftedWindows, NothingElsePassesForTheNoticeOrTheInventory) {
    using Open = std::vector<ClientWindow>;
    const std::vector<std::pair<Open, std::optional<cv::Point>>> screens{
        {{}, std::nullopt},
        {{ClientWindow::StorageSelect}, std::nullopt},
        {{ClientWindow::Storage, ClientWindow::Inventory}, std::nullopt},
        {{ClientWindow::Storage, ClientWindow::KafraNotice}, std::nullopt},
        {{ClientWindow::Storage, ClientWindow::Quantity}, std::nullopt},
        {{ClientWindow::Storage}, cv::Point(300, 96)},
    };
    for (std::size_t k = 0; k < screens.size(); ++k) {
        const auto& [open, storage_at] = screens[k];
        sim::GameClientSetup setup = noisy(open);
        for (const ClientWindow w : open) setup.look.drift[w].heavy_text = true;
        if (storage_at) setup.placement.place(ClientWindow::Storage, *storage_at);
        sim::GameClient client(setup);
        if (k + 1 == screens.size()) client.show_notice("You are overweight.");
        const cv::Mat frame = client.frame();
        const auto shows = [&](ClientWindow w) { return std::find(open.begin(), open.end(), w) != open.end(); };
        EXPECT_EQ(find_event(frame, "kafra_notice").found, shows(ClientWindow::KafraNotice)) << "screen " << k;
        EXPECT_EQ(find_event(frame, "inventory").found, shows(ClientWindow::Inventory)) << "screen " << k;
    }
}

}  // namespace
