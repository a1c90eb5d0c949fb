// The simulated client's reactions, driven through its window-content interface as the desktop
// drives it: hotkeys, clicks, Alt with right clicks, drags, the quantity dialog, the chat, game
// message boxes, the lag and the elevated game.
#include <gtest/gtest.h>

#include "game_client_support.h"
#include "os/input.h"
#include "sim/game_client.h"
#include "sim/game_client_layout.h"

namespace {

namespace L = sim::client_layout;
using sim::ClientWindow;
using sim::GameAction;
using sim::ItemKind;
using sim::ItemStack;

using client_test::centre;
using client_test::Player;
using client_test::with;

using client_test::VK_NUMPAD0;
constexpr unsigned VK_HOME = 0x24;

TEST(ClientReactions, StorageOpensThroughTheSelectionDialogWithTheNoticeInFront) {
    sim::GameClient c;
    Player p(c);
    p.ctrl('8');
    ASSERT_TRUE(c.state().is_open(ClientWindow::StorageSelect));
    p.click(centre(L::kSelectOk));  // nothing chosen yet
    EXPECT_TRUE(c.state().is_open(ClientWindow::StorageSelect));
    p.click(centre(L::kSelectOption[0]));
    p.click(centre(L::kSelectOk));
    auto s = c.state();
    EXPECT_FALSE(s.is_open(ClientWindow::StorageSelect));
    EXPECT_EQ(s.windows, (std::vector{ClientWindow::Storage, ClientWindow::KafraNotice}));
    p.ctrl('8');  // the storage is open already
    EXPECT_FALSE(c.state().is_open(ClientWindow::StorageSelect));
    p.click(centre(L::kKafraNoticeClose));
    EXPECT_EQ(c.state().windows, std::vector{ClientWindow::Storage});
    p.click(centre(L::kStorageCloseButton));
    EXPECT_TRUE(c.state().windows.empty());
    EXPECT_EQ(c.state().game_keys, (std::vector<std::string>{"ctrl+8", "ctrl+8"}));
}

TEST(ClientReactions, CancelAndCrossesClose) {
    sim::GameClient c(with({ClientWindow::StorageSelect}));
    Player p(c);
    p.click(centre(L::kSelectCancel));
    EXPECT_TRUE(c.state().windows.empty());
    sim::GameClient d(with({ClientWindow::Inventory, ClientWindow::Storage}));
    Player q(d);
    q.click(centre(L::kStorageCloseX));
    q.click(centre(L::kInventoryCloseX));
    EXPECT_TRUE(d.state().windows.empty());
}

TEST(ClientReactions, HotkeysToggleAndCount) {
    sim::GameClient c;
    Player p(c);
    p.alt('e');
    EXPECT_TRUE(c.state().is_open(ClientWindow::Inventory));
    p.alt('e');
    EXPECT_FALSE(c.state().is_open(ClientWindow::Inventory));
    p.alt('k');
    EXPECT_FALSE(c.state().auto_battle);
    p.click(centre(L::kAutoAttack));
    EXPECT_TRUE(c.state().auto_battle);
    p.alt('p');
    p.ctrl('7');
    p.ctrl('7');
    p.tap('E');  // no modifier: nothing
    auto s = c.state();
    EXPECT_EQ(s.hotbar_presses, 2);
    EXPECT_EQ(s.game_keys, (std::vector<std::string>{"alt+e", "alt+e", "alt+k", "alt+p", "ctrl+7", "ctrl+7"}));
    EXPECT_EQ(s.map_clicks, 0);
}

TEST(ClientReactions, AFocusedChatTakesTheKeysInsteadOfTheGame) {
    sim::GameClientSetup setup;
    setup.chat_open = true;
    sim::GameClient c(setup);
    Player p(c);
    p.tap(os::VK_RETURN);
    ASSERT_TRUE(c.state().chat_focused);
    p.alt('e');
    p.ctrl('8');
    p.tap(VK_NUMPAD0 + 5);
    auto s = c.state();
    EXPECT_EQ(s.chat_typed, "e85");
    EXPECT_TRUE(s.windows.empty());
    EXPECT_TRUE(s.game_keys.empty());
    p.click(centre(L::kChatLogTitle));  // a window title takes the keyboard back
    EXPECT_FALSE(c.state().chat_focused);
    p.alt('e');
    EXPECT_TRUE(c.state().is_open(ClientWindow::Inventory));
    p.click(centre(L::kChatToggle));  // the four bars close the log
    EXPECT_FALSE(c.state().chat_open);
    p.click(centre(L::kChatInput));
    EXPECT_TRUE(c.state().chat_focused);
    p.click(centre(L::kInventoryTitle));
    EXPECT_FALSE(c.state().chat_focused);
}

TEST(ClientReactions, AltRightClickStoresACellWhileTheStorageIsOpen) {
    sim::GameClientSetup setup = with({ClientWindow::Inventory});
    setup.inventory[1].front().equipped = true;
    sim::GameClient c(setup);
    Player p(c);
    cv::Point first = centre(L::inventory_cell(0));
    p.alt_right_click(first);  // no storage: nothing
    EXPECT_TRUE(c.state().stored.empty());
    p.ctrl('8');
    p.click(centre(L::kSelectOption[0]));
    p.click(centre(L::kSelectOk));
    p.click(centre(L::kKafraNoticeClose));
    p.mouse(sim::MouseButton::Right, true, first);  // without Alt: nothing
    p.mouse(sim::MouseButton::Right, false, first);
    EXPECT_TRUE(c.state().stored.empty());
    for (int k = 0; k < 6; ++k) p.alt_right_click(first);  // the tab closes up after each item
    auto s = c.state();
    EXPECT_TRUE(s.inventory[0].empty());
    ASSERT_EQ(s.stored.size(), 4u);
    EXPECT_EQ(s.stored[0], (ItemStack{ItemKind::RedPotion, 120}));
    EXPECT_EQ(s.storage[1], (ItemStack{ItemKind::RedPotion, 1020}));
    EXPECT_EQ(s.weight, 10355 - 120 * 7 - 45 * 10 - 30 * 2 - 12 * 3);

    p.click(centre(L::inventory_tab(1)));
    p.alt_right_click(first);  // equipped arrows stay and the game says why
    s = c.state();
    EXPECT_EQ(s.inventory[1].size(), 2u);
    ASSERT_EQ(s.notices.size(), 1u);
    p.tap(os::VK_RETURN);
    p.alt_right_click(centre(L::inventory_cell(1)));
    EXPECT_EQ(c.state().inventory[1], (std::vector<ItemStack>{{ItemKind::Arrow, 500, true}}));
}

TEST(ClientReactions, DraggingARowAsksForAQuantityAndMovesIt) {
    sim::GameClient c(with({ClientWindow::Inventory, ClientWindow::Storage}));
    Player p(c);
    cv::Point row0 = centre(L::storage_picture(0));
    cv::Point drop = L::kInventoryTitleTemplate.tl() + cv::Point(102, 108);
    p.drag(row0, drop, 0.3);
    auto s = c.state();
    ASSERT_TRUE(s.is_open(ClientWindow::Quantity));
    EXPECT_EQ(s.quantity_item, ItemKind::WhitePotion);
    for (int k = 0; k < 6; ++k) p.tap(os::VK_BACK);
    p.tap(VK_HOME);  // the number pad with NumLock off: a navigation key, no digit
    for (int d : {1, 2, 0}) p.tap(VK_NUMPAD0 + d);
    EXPECT_EQ(c.state().quantity_text, "120");
    p.click(centre(L::kQuantityOk));
    s = c.state();
    EXPECT_FALSE(s.is_open(ClientWindow::Quantity));
    EXPECT_EQ(s.withdrawn, (std::vector<ItemStack>{{ItemKind::WhitePotion, 120}}));
    EXPECT_EQ(s.storage[0], (ItemStack{ItemKind::WhitePotion, 180}));
    EXPECT_EQ(s.inventory[0].back(), (ItemStack{ItemKind::WhitePotion, 120}));
    EXPECT_EQ(s.weight, 10355 + 120 * 15);

    // Enter confirms too; more than the row holds takes the whole row.
    p.drag(row0, drop, 0.3);
    p.tap(os::VK_BACK);
    for (int d : {9, 9, 9}) p.tap(VK_NUMPAD0 + d);
    p.tap(os::VK_RETURN);
    s = c.state();
    EXPECT_EQ(s.withdrawn.back(), (ItemStack{ItemKind::WhitePotion, 180}));
    EXPECT_EQ(s.storage.front().kind, ItemKind::RedPotion);
}

TEST(ClientReactions, MainRowDigitsCountOnlyInTheUsLayout) {
    sim::GameClientSetup setup = with({ClientWindow::Inventory, ClientWindow::Storage, ClientWindow::Quantity});
    setup.keyboard_layout = sim::kLayoutThai;
    sim::GameClient c(setup);
    Player p(c);
    p.tap(os::VK_BACK);
    p.tap('4');
    EXPECT_EQ(c.state().quantity_text, "");
    c.on_message(0x0050, 0, static_cast<std::intptr_t>(sim::kLayoutUs));
    p.tap('4');
    EXPECT_EQ(c.state().quantity_text, "4");
    EXPECT_EQ(c.state().keyboard_layout, sim::kLayoutUs);
}

TEST(ClientReactions, AQuickDragScrollsTheListInsteadOfPickingUp) {
    sim::GameClientSetup setup = with({ClientWindow::Inventory, ClientWindow::Storage});
    setup.storage.clear();
    for (int k = 0; k < 20; ++k) setup.storage.push_back({static_cast<ItemKind>(k % 14), k + 1});
    sim::GameClient c(setup);
    Player p(c);
    cv::Point row5 = centre(L::storage_picture(5));
    p.drag(row5, row5 - cv::Point(0, 96), 0.05);
    auto s = c.state();
    EXPECT_FALSE(s.is_open(ClientWindow::Quantity));
    EXPECT_EQ(s.storage_scroll, 3);
    p.drag(row5, L::kInventoryTitleTemplate.tl() + cv::Point(102, 108), 0.05);  // too quick to pick up
    EXPECT_FALSE(c.state().is_open(ClientWindow::Quantity));
}

TEST(ClientReactions, OverweightWithdrawIsRefusedWithAMessage) {
    sim::GameClientSetup setup = with({ClientWindow::Inventory, ClientWindow::Storage});
    setup.weight = 24000;
    sim::GameClient c(setup);
    Player p(c);
    p.drag(centre(L::storage_picture(0)), L::kInventoryTitleTemplate.tl() + cv::Point(102, 108), 0.3);
    p.tap(os::VK_BACK);
    p.tap(VK_NUMPAD0 + 9);
    p.tap(VK_NUMPAD0 + 9);
    p.tap(os::VK_RETURN);
    auto s = c.state();
    EXPECT_TRUE(s.withdrawn.empty());
    EXPECT_EQ(s.weight, 24000);
    EXPECT_EQ(s.notices.size(), 1u);
}

TEST(ClientReactions, AGameMessageBoxBlocksEverythingUntilConfirmed) {
    sim::GameClient c;
    c.show_notice("The connection to the server is unstable.");
    Player p(c);
    p.alt('e');
    p.click(centre(L::kAutoAttack));
    p.ctrl('8');
    auto s = c.state();
    EXPECT_TRUE(s.windows.empty());
    EXPECT_TRUE(s.auto_battle);
    p.click(centre(L::kNoticeOk));
    EXPECT_TRUE(c.state().notices.empty());
    c.show_notice("Second");
    p.tap(os::VK_RETURN);
    EXPECT_TRUE(c.state().notices.empty());
    EXPECT_FALSE(c.state().chat_focused);
}

TEST(ClientReactions, ReactionsWaitOutTheLag) {
    sim::GameClientSetup setup;
    setup.lag = 1.5;
    sim::GameClient c(setup);
    Player p(c);
    p.alt('e');
    p.wait(1.4);
    EXPECT_FALSE(c.state().is_open(ClientWindow::Inventory));
    p.wait(0.2);
    EXPECT_TRUE(c.state().is_open(ClientWindow::Inventory));
    c.set_lag(0);
    p.alt('e');
    EXPECT_FALSE(c.state().is_open(ClientWindow::Inventory));
}

TEST(ClientReactions, AnElevatedGameIgnoresTheSystemQueue) {
    sim::GameClientSetup setup;
    setup.ignores_injected_input = true;
    sim::GameClient c(setup);
    Player sent(c, true), typed(c, false);
    sent.alt('e');
    EXPECT_FALSE(c.state().is_open(ClientWindow::Inventory));
    typed.alt('e');
    EXPECT_TRUE(c.state().is_open(ClientWindow::Inventory));
}

TEST(ClientReactions, ScenarioMessageBoxesAppearAtTheirTimeOrAfterTheirAction) {
    sim::GameClient c;
    Player p(c);
    c.notice_at(1002, "Server maintenance in 5 minutes.");
    c.notice_after(GameAction::AutoBattleToggled, "Auto battle is now on.", 2);
    p.wait(1.9);
    EXPECT_TRUE(c.state().notices.empty());
    p.wait(0.2);
    EXPECT_EQ(c.state().notices.size(), 1u);
    p.tap(os::VK_RETURN);
    p.alt('k');
    EXPECT_TRUE(c.state().notices.empty());
    p.alt('k');
    EXPECT_EQ(c.state().notices, std::deque<std::string>{"Auto battle is now on."});
    EXPECT_EQ(c.state().notices_shown, 2);
}

TEST(ClientReactions, AClickRaisesTheNoticeOverTheStorage) {
    sim::GameClientSetup setup = with({ClientWindow::Inventory});
    setup.storage_over_notice = true;
    sim::GameClient c(setup);
    Player p(c);
    p.ctrl('8');
    p.click(centre(L::kSelectOption[0]));
    p.click(centre(L::kSelectOk));
    EXPECT_EQ(c.state().windows.back(), ClientWindow::Storage);
    p.click(centre(L::kKafraNoticeClose));  // covered: the storage gets the click
    EXPECT_TRUE(c.state().is_open(ClientWindow::KafraNotice));
    p.click({L::kKafraNotice.x + 40, L::kKafraNotice.y + 50});
    EXPECT_EQ(c.state().windows.back(), ClientWindow::KafraNotice);
    p.click(centre(L::kKafraNoticeClose));
    EXPECT_FALSE(c.state().is_open(ClientWindow::KafraNotice));
}

}  // namespace
