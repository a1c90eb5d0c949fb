// Storing and withdrawing end to end against a lagging client that is hard to read, on both input
// paths and with a PrintWindow that answers black: the reports, what the game says moved, the
// pictures written, and nothing held or moved afterwards.
#include <gtest/gtest.h>

#include "flows/store_loop.h"
#include "flows/withdraw.h"
#include "sim/game_client_items.h"
#include "transfer_fixture.h"

namespace flows_test {
namespace {

namespace cfg = foundation::config;
using sim::ItemKind;
using sim::ItemStack;

enum class Road { SendInput, Driver, BlackPrintWindow };

std::string name_of(Road road) {
    switch (road) {
        case Road::SendInput: return "SendInput";
        case Road::Driver: return "Driver";
        case Road::BlackPrintWindow: return "BlackPrintWindow";
    }
    return "?";
}

int weight_of(const std::vector<ItemStack>& stacks) {
    int total = 0;
    for (const ItemStack& s : stacks) total += s.count * sim::item_weight(s.kind);
    return total;
}

class TransferEndToEnd : public TransferTest, public ::testing::WithParamInterface<Road> {
protected:
    ScopedSetting<cfg::SharedSetting<cfg::IntList>> tabs{cfg::STORE_TABS, cfg::IntList{0, 2}};
    ScopedSetting<cfg::SharedSetting<cfg::IntList>> rows{cfg::STORAGE_WITHDRAW_SLOTS, cfg::IntList{1, 3}};
    ScopedSetting<cfg::SharedSetting<cfg::IntMap>> amounts{cfg::STORAGE_WITHDRAW_AMOUNTS, cfg::IntMap{{1, 120}, {3, 30}}};
};

TEST_P(TransferEndToEnd, StoreTwoTabsThenWithdrawTwoRows) {
    sim::GameClientSetup setup = GetParam() == Road::SendInput ? noisy(hard_setup()) : hard_setup();
    setup.lag = 0.3;
    const auto client = add_client(setup);
    std::optional<ScopedSetting<cfg::Setting<std::string>>> driver_path;
    if (GetParam() == Road::Driver) {
        install_driver();
        driver_path.emplace(cfg::INPUT_BACKEND, std::string("interception"));
    }
    if (GetParam() == Road::BlackPrintWindow) desktop.set_print_mode(client.hwnd, sim::PrintMode::Black);
    os::set_cursor_pos(1500, 900);
    const auto window = window_of(client);

    const auto stored = flows::actions::store_inventory_items(window);
    EXPECT_EQ(stored.stored, 8);
    EXPECT_EQ(stored.skipped, 2);
    EXPECT_TRUE(stored.success);
    const auto withdrawn = flows::actions::withdraw_storage_potions(window);
    EXPECT_EQ(withdrawn.to_json().dump(), foundation::ordered_json({{"taken", 150},
                                                                    {"rows", {2, 4}},
                                                                    {"success", true},
                                                                    {"message", "ลากจากช่องคลัง 2 4 เข้ากระเป๋า รวม 150 ชิ้น"}})
                                              .dump());

    const auto state = client.client->state();
    EXPECT_EQ(state.stored.size(), 8u);
    EXPECT_TRUE(state.inventory[2].empty());
    EXPECT_EQ(state.withdrawn, (std::vector<ItemStack>{{ItemKind::RedPotion, 120}, {ItemKind::BluePotion, 30}}));
    EXPECT_EQ(state.weight, setup.weight - weight_of(state.stored) + weight_of(state.withdrawn));
    EXPECT_EQ(state.map_clicks, 0);
    EXPECT_EQ(state.chat_typed, "");
    EXPECT_TRUE(state.notices.empty());
    EXPECT_FALSE(any_key_held());
    EXPECT_EQ(desktop.cursor(), (os::Point{1500, 900}));
    for (const char* name : {"inventory_store.png", "store_first_slot_tab1.png", "store_first_slot_tab3.png",
                             "storage_withdraw_targets.png", "weight_before.png", "weight_after.png",
                             "storage_withdraw.png", "quantity_after_confirm.png"})
        EXPECT_TRUE(fs::exists(temp.path() / "shots" / name)) << name;
}

INSTANTIATE_TEST_SUITE_P(Roads, TransferEndToEnd,
                         ::testing::Values(Road::SendInput, Road::Driver, Road::BlackPrintWindow),
                         [](const auto& info) { return name_of(info.param); });

}  // namespace
}  // namespace flows_test
