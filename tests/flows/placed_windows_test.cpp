// The storage window placed where it can be taken for the inventory: beside its title, touching
// it, or over its grid. The flows click only inventory cells and the drop point, and a cell under
// the storage's title is never clicked.
#include <gtest/gtest.h>

#include <vector>

#include "flows/store_loop.h"
#include "flows/withdraw.h"
#include "transfer_fixture.h"

namespace flows_test {
namespace {

namespace cfg = foundation::config;
namespace L = sim::client_layout;
using sim::ClientWindow;

class PlacedWindows : public TransferTest {
protected:
    ScopedSetting<cfg::SharedSetting<cfg::IntList>> tabs{cfg::STORE_TABS, cfg::IntList{0}};
    ScopedSetting<cfg::SharedSetting<cfg::IntList>> rows{cfg::STORAGE_WITHDRAW_SLOTS, cfg::IntList{0}};
    ScopedSetting<cfg::SharedSetting<cfg::IntMap>> amounts{cfg::STORAGE_WITHDRAW_AMOUNTS, cfg::IntMap{{0, 10}}};
};

os::Rect screen_rect(const os::Point& origin, const cv::Rect& r) {
    return {origin.x + r.x, origin.y + r.y, origin.x + r.br().x, origin.y + r.br().y};
}

// Each placement is a whole store pass and withdraw. Under the sanitizers, several times slower,
// only the touching one runs, the nearer of the two.
#if defined(__SANITIZE_ADDRESS__)
const std::vector<cv::Point> kStorageBeside{{374, 190}};
#else
const std::vector<cv::Point> kStorageBeside{{470, 190}, {374, 190}};  // lined up, touching
#endif

TEST_F(PlacedWindows, AStorageTitleBesideTheInventoryTitleIsNeverTakenForIt) {
    for (const cv::Point storage_at : kStorageBeside) {
        SCOPED_TRACE("storage at " + std::to_string(storage_at.x) + "," + std::to_string(storage_at.y));
        sim::GameClientSetup setup = hard_setup();
        setup.placement.place(ClientWindow::Storage, storage_at);
        const auto client = add_client(setup);
        const auto window = window_of(client);
        desktop.clear_logs();
        const std::size_t titles_before = lines.starting("หัวข้อกระเป๋า ").size();

        EXPECT_EQ(flows::actions::store_inventory_items(window).stored, 4);
        EXPECT_TRUE(flows::actions::withdraw_storage_potions(window).success);

        const os::Point origin = on_screen(client, 0, 0);
        const cv::Rect inventory_title = setup.placement.of(ClientWindow::Inventory, L::kInventoryTitleTemplate);
        const auto titles = lines.starting("หัวข้อกระเป๋า ");
        ASSERT_EQ(titles.size(), titles_before + 1);
        EXPECT_EQ(titles.back().rfind("หัวข้อกระเป๋า {'x': " + std::to_string(inventory_title.x) + ", 'y': " +
                                          std::to_string(inventory_title.y) + ",",
                                      0),
                  0u);
        const cv::Rect grid = setup.placement.of(ClientWindow::Inventory, {L::kInventoryGrid, cv::Size(8 * 32, 4 * 32)});
        const os::Rect cells = screen_rect(origin, grid);
        const os::Rect storage_title = screen_rect(origin, setup.placement.of(ClientWindow::Storage, L::kStorageTitle));
        const os::Point drop = on_screen(client, inventory_title.x + 102, inventory_title.y + 108);
        int drops = 0;
        for (const auto& e : desktop.input_log()) {
            if (e.is_key || e.button == sim::MouseButton::None) continue;
            if (e.button == sim::MouseButton::Right && e.down) {
                EXPECT_TRUE(cells.contains(e.cursor));
            } else if (e.button == sim::MouseButton::Left && e.down) {
                EXPECT_FALSE(storage_title.contains(e.cursor));
            } else if (e.button == sim::MouseButton::Left && e.cursor == drop) {
                ++drops;
            }
        }
        EXPECT_EQ(drops, 1);
        const auto state = client.client->state();
        EXPECT_EQ(state.stored.size(), 4u);
        EXPECT_EQ(state.withdrawn, (std::vector<sim::ItemStack>{{sim::ItemKind::WhitePotion, 10}}));
        desktop.close_window(client.hwnd);
    }
}

TEST_F(PlacedWindows, ACellUnderTheStorageTitleIsNotClicked) {
    sim::GameClientSetup setup = hard_setup();
    setup.open_windows = {ClientWindow::Inventory, ClientWindow::Storage};  // the storage in front
    setup.placement.place(ClientWindow::Storage, {330, 240});               // its title over the grid's right
    setup.inventory[0].clear();
    const auto client = add_client(setup);
    client.client->lose_clicks(2);  // the top tab's double click would bring the inventory to the front
    const auto report = flows::actions::store_inventory_items(window_of(client));

    ASSERT_EQ(report.details->size(), 5u);
    EXPECT_EQ(report.details->at(1).to_json().dump(), R"({"tab":1,"result":"empty"})");
    EXPECT_EQ(lines.starting("แท็บ 1 ช่องแรกทับหัวข้อคลัง {").size(), 1u);
    EXPECT_TRUE(fs::exists(temp.path() / "shots" / "store_empty_tab1.png"));
    EXPECT_EQ(right_presses(), 0);
    EXPECT_TRUE(client.client->state().stored.empty());
}

}  // namespace
}  // namespace flows_test
