// Input the game loses: the next clicks or keys never reach it, and the ones after them do.
#include <gtest/gtest.h>

#include "game_client_support.h"
#include "sim/game_client.h"
#include "sim/game_client_layout.h"

namespace {

namespace L = sim::client_layout;
using client_test::centre;
using client_test::Player;
using client_test::with;
using sim::ClientWindow;

TEST(ClientLostInput, LostClicksNeitherSwitchNorClose) {
    sim::GameClient c(with({ClientWindow::Storage, ClientWindow::Inventory}));
    Player p(c);
    c.lose_clicks(1);
    p.click(centre(L::inventory_tab(2)));
    EXPECT_EQ(c.state().inventory_tab, 0);
    p.click(centre(L::inventory_tab(2)));
    EXPECT_EQ(c.state().inventory_tab, 2);

    c.lose_clicks(2);
    p.click(centre(L::kInventoryCloseX));
    p.alt_right_click(centre(L::inventory_cell(0)));  // a right click counts as a click
    EXPECT_TRUE(c.state().is_open(ClientWindow::Inventory));
    EXPECT_TRUE(c.state().stored.empty());
    p.click(centre(L::kInventoryCloseX));
    EXPECT_FALSE(c.state().is_open(ClientWindow::Inventory));
}

TEST(ClientLostInput, LostKeysKeepTheirModifiers) {
    sim::GameClient c;
    Player p(c);
    c.lose_keys(1);
    p.alt('e');
    EXPECT_FALSE(c.state().is_open(ClientWindow::Inventory));
    EXPECT_FALSE(c.state().alt);  // Alt itself came through, down and up
    EXPECT_TRUE(c.state().game_keys.empty());
    p.alt('e');
    EXPECT_TRUE(c.state().is_open(ClientWindow::Inventory));
    EXPECT_EQ(c.state().game_keys, std::vector<std::string>{"alt+e"});
}

}  // namespace
