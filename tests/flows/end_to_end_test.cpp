// One road through game interface control against a lagging simulated client with everything
// left open: notices alerted and confirmed, leftovers closed, the chat left, the storage hotkey
// pressed and its dialog awaited. The client says what was done to the game.
#include <gtest/gtest.h>

#include "flows/actions.h"
#include "foundation/lag.h"
#include "webhook_fixture.h"

namespace flows_test {
namespace {

using sim::ClientWindow;

class EndToEnd : public WebhookTest {};

TEST_F(EndToEnd, FromEverythingOpenToTheSelectionDialog) {
    serve();
    sim::GameClientSetup setup;
    setup.lag = 0.3;
    setup.open_windows = {ClientWindow::Storage, ClientWindow::KafraNotice, ClientWindow::Inventory};
    setup.chat_open = true;
    setup.chat_focused = true;
    const auto client = add_client(setup);
    client.client->show_notice("Disconnected from the server.");
    const auto window = window_of(client);

    EXPECT_EQ(flows::actions::dismiss_game_notices(window), 1);
    const auto leftovers = flows::actions::close_leftover_ui(window);
    EXPECT_TRUE(leftovers.clean()) << leftovers.to_json().dump();
    flows::actions::close_chat_first(window);
    EXPECT_EQ(flows::actions::focus_and_press_hotkey(window, "ctrl+8"), "sendinput");
    const auto wait = flows::actions::wait_for_images(window, {"storage_select"}, {}, foundation::lag::scale(5.0));
    EXPECT_TRUE(wait.confirmed);

    const auto state = client.client->state();
    EXPECT_EQ(state.windows, std::vector<ClientWindow>{ClientWindow::StorageSelect});
    EXPECT_TRUE(state.notices.empty());
    EXPECT_FALSE(state.chat_open);
    EXPECT_EQ(state.chat_typed, "");
    EXPECT_EQ(state.map_clicks, 0);
    EXPECT_EQ(state.game_keys, std::vector<std::string>{"ctrl+8"});
    EXPECT_EQ(server->requests().size(), 1u);
    EXPECT_FALSE(any_key_held());
    for (const std::string& line : lines.all()) EXPECT_EQ(line.find(kToken), std::string::npos) << line;
}

}  // namespace
}  // namespace flows_test
