// The game's hotkeys reach the simulated client, the cursor comes back, and Alt is let go on every
// way out, also when the driver refuses a stroke half-way.
#include <gtest/gtest.h>

#include "flows/hotkeys.h"
#include "foundation/errors.h"
#include "os/input.h"
#include "flows_fixture.h"

namespace flows_test {
namespace {

class Hotkeys : public FlowTest {};

TEST_F(Hotkeys, EachKeyReachesTheGame) {
    const auto client = add_client();
    const auto window = window_of(client);
    os::set_cursor_pos(1500, 900);

    EXPECT_EQ(flows::actions::press_inventory_key(window), "alt+e");
    EXPECT_EQ(flows::actions::press_auto_battle_key(window), "alt+k");
    EXPECT_EQ(flows::actions::press_after_auto_battle_key(window), "alt+p");
    EXPECT_EQ(flows::actions::focus_and_press_hotkey(window, "ctrl+8"), "sendinput");
    desktop.sleep(0.1);

    const auto state = client.client->state();
    EXPECT_EQ(state.game_keys, (std::vector<std::string>{"alt+e", "alt+k", "alt+p", "ctrl+8"}));
    EXPECT_TRUE(state.is_open(sim::ClientWindow::Inventory));
    EXPECT_FALSE(state.auto_battle);
    EXPECT_TRUE(state.is_open(sim::ClientWindow::StorageSelect));
    EXPECT_EQ(desktop.cursor(), (os::Point{1500, 900}));
    EXPECT_FALSE(any_key_held());
    EXPECT_TRUE(left_presses().empty());  // in front, chat closed: nothing to click
    EXPECT_TRUE(lines.has("กดปุ่ม ctrl+8 ผ่าน sendinput"));
    EXPECT_EQ(state.chat_typed, "");
}

TEST_F(Hotkeys, FocusAndPressFromBehindWithTheChatFocused) {
    sim::GameClientSetup setup;
    setup.chat_focused = true;
    setup.open_windows = {sim::ClientWindow::Storage};
    const auto client = add_client(setup);
    sim::WindowSpec other;
    other.title = "Notepad";
    other.client = {300, 200, 900, 600};
    desktop.activate(desktop.add_window(other));
    os::set_cursor_pos(1500, 900);

    flows::actions::focus_and_press_hotkey(window_of(client), "ctrl+8");
    desktop.sleep(0.1);

    const auto state = client.client->state();
    EXPECT_EQ(state.game_keys, (std::vector<std::string>{"ctrl+8"}));
    EXPECT_EQ(state.chat_typed, "");
    EXPECT_EQ(state.map_clicks, 0);
    EXPECT_EQ(desktop.cursor(), (os::Point{1500, 900}));
    const auto presses = left_presses();
    ASSERT_EQ(presses.size(), 2u);  // the title bar, then the storage's title
    EXPECT_EQ(presses[0].at, window_of(client).title_bar_point());
    EXPECT_EQ(lines.starting("คลิกหัวข้อคลังที่ ").size(), 1u);
}

TEST_F(Hotkeys, AltComesUpWhenTheDriverRefusesTheKey) {
    const auto client = add_client();
    const auto window = window_of(client);
    install_driver();
    ScopedSetting demanded{foundation::config::INPUT_BACKEND, std::string("interception")};
    constexpr unsigned kScanE = 0x12, kScanK = 0x25;
    driver.set_refusal([](const sim::DriverStroke& s) { return s.is_key && (s.code == kScanE || s.code == kScanK); });

    EXPECT_THROW(flows::actions::press_inventory_key(window), foundation::DriverError);
    EXPECT_FALSE(desktop.key_down(os::VK_MENU));
    EXPECT_THROW(flows::actions::press_auto_battle_key(window), foundation::DriverError);
    EXPECT_FALSE(any_key_held());
    desktop.sleep(0.1);
    EXPECT_TRUE(client.client->state().game_keys.empty());
}

}  // namespace
}  // namespace flows_test
