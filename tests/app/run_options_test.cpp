// The options that leave the panel: the configuration push and the run options snapshot.
#include "foundation/config.h"
#include "panel_fixture.h"

namespace app_test {
namespace {

namespace config = foundation::config;
using RunOptions = PanelTest;

TEST_F(RunOptions, AtStartTheStoreOptionsArePushedButNoWindowsOwn) {
    write_file(R"({"store_clicks_min": 80, "store_clicks_max": 20, "store_tabs": [2, 4],
                   "store_check_ammo_by_index": [1], "use_item_by_index": [1], "use_item_times": 4,
                   "withdraw_slots": [3, 6], "withdraw_amounts": {"3": 300, "6": 20}})");
    BarePanel bare(settings_path());
    bare.panel._apply_withdraw_config();
    bare.panel._apply_store_config();
    EXPECT_EQ(config::STORE_CLICKS_MIN.get(), 20);
    EXPECT_EQ(config::STORE_CLICKS_MAX.get(), 80);
    EXPECT_EQ(config::STORE_FIRST_SLOT_CLICKS.get(), 80);
    EXPECT_EQ(*config::STORE_TABS.get(), (std::vector<int>{1, 3}));
    EXPECT_FALSE(config::STORE_CHECK_AMMO.get());
    EXPECT_EQ(config::USE_ITEM_TIMES.get(), 0);
    EXPECT_EQ(*config::STORAGE_WITHDRAW_SLOTS.get(), (std::vector<int>{2, 5}));
    EXPECT_EQ(config::STORAGE_WITHDRAW_AMOUNT.get(), 300);
    EXPECT_EQ(config::STORAGE_WITHDRAW_AMOUNTS.get()->at(5), 20);
}

TEST_F(RunOptions, EveryListedWindowIsInTheSnapshotWithItsOwnOptions) {
    const auto one = client(16);
    const auto two = client(1072);
    const auto three = client(2128);
    open();
    click(*panel()._window_checks.find(one.hwnd));
    click(*panel()._window_checks.find(three.hwnd));  // only window 2 ticked
    click(*panel()._window_rows.find(two.hwnd));
    click(panel().detail_ammo);
    type_into(panel().detail_item, "7");
    click(panel().withdraw_slot_boxes[3]);
    for (auto& box : panel().store_tab_boxes) click(box);  // no tab stored
    click(panel().auto_battle);

    const app::settings::run_options options = panel()._capture_run_options();
    EXPECT_FALSE(options.auto_battle);
    EXPECT_TRUE(options.tabs.empty());
    EXPECT_EQ(options.windows.keys(), (std::vector<Hwnd>{one.hwnd, two.hwnd, three.hwnd}));
    const app::settings::window_run_options& entry = *options.windows.find(two.hwnd);
    EXPECT_TRUE(entry.ammo);
    EXPECT_EQ(entry.use_item_times, 0) << "the hotbar item is off";
    EXPECT_EQ(entry.withdraw_slots, std::vector<int>{3});
    EXPECT_EQ(entry.withdraw_amounts.size(), 7u);
    EXPECT_FALSE(options.windows.find(one.hwnd)->ammo);
    EXPECT_TRUE(config::STORAGE_WITHDRAW_SLOTS.get()->size() == 1);
    EXPECT_TRUE(config::STORE_TABS.get()->empty());
    EXPECT_EQ(file()["use_item_times_hwnd"][std::to_string(two.hwnd)], 7) << "the count is kept while the item is off";

    click(panel().detail_use);
    EXPECT_EQ(panel()._capture_run_options().windows.find(two.hwnd)->use_item_times, 7);
    EXPECT_EQ(config::USE_ITEM_TIMES.get(), 7);
}

TEST_F(RunOptions, WithNoWindowListedTheSnapshotHasNoWindows) {
    open(false);
    EXPECT_TRUE(panel()._capture_run_options().windows.empty());
    EXPECT_TRUE(file_exists()) << "taking run options saves";
}

}  // namespace
}  // namespace app_test
