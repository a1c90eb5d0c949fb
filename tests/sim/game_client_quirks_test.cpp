// What scenarios make the simulated game do otherwise: windows it closes by itself, a box right
// after a drop, tabs that do not switch or show no colour, a weight read-out without digits, a
// withdrawal refused without a word, and the quantity dialog in the look of a message box.
#include <gtest/gtest.h>

#include "game_client_recognition.h"
#include "game_client_support.h"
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
const cv::Point kDrop = L::kInventoryTitleTemplate.tl() + cv::Point(102, 108);

void type_amount(Player& p, const std::string& digits) {
    for (int k = 0; k < 6; ++k) p.tap(os::VK_BACK);
    for (char d : digits) p.tap(VK_NUMPAD0 + (d - '0'));
}

int coloured_tab(const cv::Mat& frame, int tab) {
    return client_test::coloured_pixels(frame, {L::kTabCenterX, L::kTabCenterY[tab]});
}

TEST(ClientQuirks, TheGameClosesWindowsAtATimeAndAfterAnAction) {
    sim::GameClient c(with({ClientWindow::Inventory, ClientWindow::Storage}));
    Player p(c);  // its clock starts at 1000
    c.close_at(1000.5, ClientWindow::Inventory);
    c.close_after(GameAction::ItemStored, ClientWindow::Storage, 2);
    p.wait(0.4);
    EXPECT_TRUE(c.state().is_open(ClientWindow::Inventory));
    p.alt_right_click(centre(L::inventory_cell(0)));
    EXPECT_TRUE(c.state().is_open(ClientWindow::Storage));
    p.alt_right_click(centre(L::inventory_cell(0)));
    EXPECT_EQ(c.state().windows, std::vector{ClientWindow::Inventory});  // closed after the second
    p.wait(0.1);
    EXPECT_TRUE(c.state().windows.empty());
    EXPECT_EQ(c.state().stored.size(), 2u);
}

TEST(ClientQuirks, ADropIsAnActionABoxCanFollow) {
    sim::GameClient c(with({ClientWindow::Inventory, ClientWindow::Storage}));
    Player p(c);
    c.notice_after(GameAction::ItemDropped, "You cannot carry any more items.");
    p.drag(centre(L::storage_picture(1)), centre(L::storage_picture(2)), 0.3);  // dropped on the storage
    EXPECT_TRUE(c.state().notices.empty());
    p.drag(centre(L::storage_picture(1)), kDrop, 0.3);
    const auto s = c.state();
    EXPECT_EQ(s.notices.size(), 1u);
    EXPECT_TRUE(s.is_open(ClientWindow::Quantity));  // behind the box
}

TEST(ClientQuirks, TabsThatRefuseSwallowOrShowNoColour) {
    sim::GameClient c(with({ClientWindow::Inventory}));
    Player p(c);
    c.refuse_tab(2);
    p.click(centre(L::inventory_tab(2)));
    EXPECT_EQ(c.state().inventory_tab, 0);
    c.swallow_tab_clicks(2);
    for (int expected : {0, 0, 1}) {
        p.click(centre(L::inventory_tab(1)));
        EXPECT_EQ(c.state().inventory_tab, expected);
    }
    p.click(centre(L::inventory_tab(3)));
    EXPECT_EQ(c.state().inventory_tab, 3);

    EXPECT_GE(coloured_tab(c.frame(), 3), 8);
    c.set_tab_icons_colourless();
    const cv::Mat grey = c.frame();
    for (int tab = 0; tab < L::kTabs; ++tab) EXPECT_EQ(coloured_tab(grey, tab), 0) << tab;
}

TEST(ClientQuirks, HiddenWeightDigitsWhileTheWeightChanges) {
    sim::GameClient c(with({ClientWindow::Inventory, ClientWindow::Storage}));
    Player p(c);
    c.hide_weight_digits();
    const cv::Rect digits{L::kWeightDigits.x, L::kWeightDigits.y, L::kWeightStrip.br().x - L::kWeightDigits.x - 2, 7};
    const auto ink = [&] {
        cv::Mat grey;
        cv::cvtColor(c.frame()(digits), grey, cv::COLOR_BGR2GRAY);
        return cv::countNonZero(grey < 150);
    };
    EXPECT_EQ(ink(), 0);
    p.drag(centre(L::storage_picture(1)), kDrop, 0.3);
    type_amount(p, "20");
    p.tap(os::VK_RETURN);
    EXPECT_EQ(c.state().weight, 10355 + 20 * 7);
    EXPECT_EQ(ink(), 0);
    c.hide_weight_digits(false);
    EXPECT_GT(ink(), 20);
}

TEST(ClientQuirks, ARefusedWithdrawalClosesTheDialogAndMovesNothing) {
    sim::GameClient c(with({ClientWindow::Inventory, ClientWindow::Storage}));
    Player p(c);
    c.refuse_withdrawal(ItemKind::RedPotion);
    p.drag(centre(L::storage_picture(1)), kDrop, 0.3);
    ASSERT_TRUE(c.state().is_open(ClientWindow::Quantity));
    type_amount(p, "50");
    p.click(centre(L::kQuantityOk));
    auto s = c.state();
    EXPECT_FALSE(s.is_open(ClientWindow::Quantity));
    EXPECT_TRUE(s.withdrawn.empty());
    EXPECT_TRUE(s.notices.empty());
    EXPECT_EQ(s.storage[1], (ItemStack{ItemKind::RedPotion, 900}));
    EXPECT_EQ(s.weight, 10355);

    p.drag(centre(L::storage_picture(0)), kDrop, 0.3);  // other rows still move
    type_amount(p, "5");
    p.click(centre(L::kQuantityOk));
    EXPECT_EQ(c.state().withdrawn, (std::vector<ItemStack>{{ItemKind::WhitePotion, 5}}));
}

TEST(ClientQuirks, TheQuantityDialogAsAMessageBox) {
    sim::GameClient c(with({ClientWindow::Inventory, ClientWindow::Storage}));
    Player p(c);
    c.set_quantity_look(sim::QuantityLook::MessageBox);
    p.drag(centre(L::storage_picture(1)), kDrop, 0.3);
    const cv::Mat frame = c.frame();
    cv::Mat white;
    cv::inRange(frame(cv::Rect(L::kQuantity.x + 150, L::kQuantity.y + 4, 60, 30)), cv::Scalar(246, 246, 246),
                cv::Scalar(255, 255, 255), white);
    EXPECT_EQ(cv::countNonZero(white), white.total());
    const auto button = client_test::message_box_button(frame);
    ASSERT_TRUE(button) << "a white box with a grey button at its lower right";
    EXPECT_TRUE((*button & L::kQuantityBoxOk) == *button);

    type_amount(p, "30");
    p.click(centre(L::kQuantityBoxOk));
    EXPECT_EQ(c.state().withdrawn, (std::vector<ItemStack>{{ItemKind::RedPotion, 30}}));

    c.place(ClientWindow::Quantity, L::kQuantity.tl() + cv::Point(-40, 30));
    p.drag(centre(L::storage_picture(1)), kDrop, 0.3);
    p.click(centre(L::kQuantityBoxCancel) + cv::Point(-40, 30));
    EXPECT_FALSE(c.state().is_open(ClientWindow::Quantity));
    EXPECT_EQ(c.state().withdrawn.size(), 1u);
}

}  // namespace
