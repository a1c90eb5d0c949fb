// What a scenario makes the game refuse or skip around a storage visit, the elevated game that
// takes input from elevated senders, and test steps run after an action or at a time.
#include <gtest/gtest.h>

#include "desktop_fixture.h"
#include "game_client_support.h"
#include "os/input.h"
#include "os/window.h"
#include "sim/game_client.h"
#include "sim/game_client_layout.h"
#include "sim/game_client_window.h"

namespace {

namespace L = sim::client_layout;
using client_test::centre;
using client_test::Player;
using sim::ClientWindow;
using sim::GameAction;

TEST(ClientRefusals, TheStorageHotkeyCanOpenTheStorageWithoutTheSelectionDialog) {
    sim::GameClient c;
    Player p(c);
    c.open_storage_without_select();
    p.ctrl('8');
    EXPECT_EQ(c.state().windows, (std::vector{ClientWindow::Storage, ClientWindow::KafraNotice}));
    p.click(centre(L::kKafraNoticeClose));
    EXPECT_EQ(c.state().windows, std::vector{ClientWindow::Storage});
}

TEST(ClientRefusals, HotkeysIgnoredForTheirFirstPressesOrForGood) {
    sim::GameClient c;
    Player p(c);
    c.ignore_hotkey("ctrl+8", 2);
    c.ignore_hotkey("alt+e", sim::kIgnoredForGood);
    p.ctrl('8');
    p.ctrl('8');
    EXPECT_TRUE(c.state().windows.empty());
    p.ctrl('8');
    EXPECT_EQ(c.state().windows, std::vector{ClientWindow::StorageSelect});
    for (int k = 0; k < 5; ++k) p.alt('e');
    EXPECT_FALSE(c.state().is_open(ClientWindow::Inventory));
    c.ignore_hotkey("alt+e", 0);
    p.alt('e');
    EXPECT_TRUE(c.state().is_open(ClientWindow::Inventory));
    // Ignored presses reached the game all the same.
    EXPECT_EQ(c.state().game_keys.size(), 9u);
    p.ctrl('7');  // another hotkey is not touched
    EXPECT_EQ(c.state().hotbar_presses, 1);
}

TEST(ClientRefusals, FrozenAutoBattleIgnoresKeyAndButton) {
    sim::GameClient c;
    Player p(c);
    c.freeze_auto_battle();
    p.alt('k');
    p.click(centre(L::kAutoAttack));
    EXPECT_TRUE(c.state().auto_battle);
    EXPECT_EQ(c.state().map_clicks, 0);
    c.freeze_auto_battle(false);
    p.click(centre(L::kAutoAttack));
    EXPECT_FALSE(c.state().auto_battle);
}

TEST(ClientRefusals, AHiddenAutoBattleButtonIsNeitherDrawnNorClicked) {
    sim::GameClient c;
    const cv::Mat shown = c.frame()(L::kAutoAttack).clone();
    c.hide_auto_battle();
    EXPECT_GT(cv::norm(shown, c.frame()(L::kAutoAttack), cv::NORM_L1), 0);
    Player p(c);
    p.click(centre(L::kAutoAttack));
    EXPECT_TRUE(c.state().auto_battle);
    p.alt('k');  // the key still toggles it
    EXPECT_FALSE(c.state().auto_battle);
}

TEST(ClientRefusals, NoticesThatStayWhateverConfirmsThem) {
    sim::GameClient c;
    Player p(c);
    c.keep_notices();
    c.show_notice("You are overweight.");
    p.tap(os::VK_RETURN);
    p.click(centre(L::kNoticeOk));
    EXPECT_EQ(c.state().notices.size(), 1u);
    p.alt('e');  // the box still holds the game's keys
    EXPECT_FALSE(c.state().is_open(ClientWindow::Inventory));
    c.keep_notices(false);
    p.tap(os::VK_RETURN);
    EXPECT_TRUE(c.state().notices.empty());
}

class ClientOnDesktop : public sim_test::DesktopTest {
protected:
    void SetUp() override {
        desktop.use_virtual_time();
        game = sim::add_game_client(desktop, {100, 50}, {}, {.elevated = true});
        desktop.activate(game.hwnd);
    }
    void alt_e() {
        constexpr std::uint16_t kAlt = 0x38, kE = 0x12;
        for (auto [scan, down] : {std::pair{kAlt, true}, {kE, true}, {kE, false}, {kAlt, false}}) {
            const std::uint32_t flags = os::KEYEVENTF_SCANCODE | (down ? 0 : os::KEYEVENTF_KEYUP);
            os::send_input({os::InputRecord::key({0, scan, flags, 0, 0})});
            os::sleep(0.03);
        }
    }
    sim::GameClientWindow game;
};

TEST_F(ClientOnDesktop, AnElevatedGameTakesTheSystemQueueOnlyFromAnElevatedSender) {
    alt_e();
    EXPECT_FALSE(game.client->state().is_open(ClientWindow::Inventory));
    desktop.set_admin(true);
    alt_e();
    EXPECT_TRUE(game.client->state().is_open(ClientWindow::Inventory));
}

TEST_F(ClientOnDesktop, TestStepsRunOutsideTheLocksAfterAnActionOrAtATime) {
    desktop.set_admin(true);
    std::vector<std::string> seen;
    // Each step reads the client and the desktop: under either lock it would deadlock or see a
    // half-done reaction.
    game.client->call_after(GameAction::InventoryOpened, [&] {
        seen.push_back("opened " + std::to_string(game.client->state().windows.size()));
    }, 2);
    game.client->call_at(1010, [&] {
        seen.push_back("at " + std::to_string(static_cast<int>(desktop.monotonic())));
        desktop.close_window(game.hwnd);
    });
    alt_e();
    alt_e();
    EXPECT_TRUE(seen.empty());
    alt_e();
    EXPECT_EQ(seen, std::vector<std::string>{"opened 1"});
    os::sleep(10);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen.back(), "at 1010");
    EXPECT_FALSE(os::is_window(game.hwnd));
}

}  // namespace
