// Close buttons that a scenario makes ignore clicks, per in-game window.
#include <gtest/gtest.h>

#include "sim/game_client.h"
#include "sim/game_client_layout.h"

namespace {

namespace L = sim::client_layout;
using sim::ClientWindow;

void click(sim::GameClient& client, const cv::Rect& r) {
    const os::Point p{r.x + r.width / 2, r.y + r.height / 2};
    client.on_mouse({sim::MouseButton::Left, true, p, true});
    client.on_mouse({sim::MouseButton::Left, false, p, true});
}

TEST(StuckCloseButtons, OnlyTheChosenWindowIgnoresItsClose) {
    sim::GameClientSetup setup;
    setup.open_windows = {ClientWindow::Storage, ClientWindow::Inventory};
    sim::GameClient client(setup);
    client.set_close_ignores_clicks(ClientWindow::Inventory);
    client.set_close_ignores_clicks(ClientWindow::Storage);
    client.set_close_ignores_clicks(ClientWindow::Storage, false);

    click(client, L::kInventoryCloseX);
    click(client, L::kStorageCloseButton);
    auto state = client.state();
    EXPECT_TRUE(state.is_open(ClientWindow::Inventory));
    EXPECT_FALSE(state.is_open(ClientWindow::Storage));

    client.set_close_ignores_clicks(ClientWindow::Inventory, false);
    click(client, L::kInventoryCloseX);
    EXPECT_FALSE(client.state().is_open(ClientWindow::Inventory));
}

TEST(StuckCloseButtons, TheStoragesCrossAndButtonBoth) {
    sim::GameClientSetup setup;
    setup.open_windows = {ClientWindow::Storage};
    sim::GameClient client(setup);
    client.set_close_ignores_clicks(ClientWindow::Storage);
    click(client, L::kStorageCloseX);
    click(client, L::kStorageCloseButton);
    EXPECT_TRUE(client.state().is_open(ClientWindow::Storage));
    EXPECT_EQ(client.state().map_clicks, 0);
}

}  // namespace
