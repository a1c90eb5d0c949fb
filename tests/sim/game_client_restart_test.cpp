// Closing and restarting simulated game clients: what goes, what comes back and where.
#include <gtest/gtest.h>

#include "os/process.h"
#include "os/window.h"
#include "sim/game_client_restart.h"

namespace {

class ClientRestart : public ::testing::Test {
protected:
    sim::Desktop desktop;
    sim::DesktopScope scope{desktop};
};

TEST_F(ClientRestart, ClosingEndsTheWindowAndTheProcess) {
    const sim::GameClientWindow game = sim::add_game_client(desktop, {40, 30});
    const sim::GameClientWindow other = sim::add_game_client(desktop, {1100, 30});
    sim::close_game_client(desktop, game);
    EXPECT_FALSE(os::is_window(game.hwnd));
    EXPECT_EQ(os::open_process(os::PROCESS_QUERY_LIMITED_INFORMATION, false, game.pid), 0u);
    EXPECT_TRUE(os::is_window(other.hwnd));
}

TEST_F(ClientRestart, ARestartedClientStandsWhereTheOldOneStoodUnderNewHandles) {
    const sim::GameClientWindow game = sim::add_game_client(desktop, {40, 30});
    desktop.move_window(game.hwnd, {300, 50, 1324, 818});
    const sim::GameClientWindow again = sim::restart_game_client(desktop, game);
    EXPECT_NE(again.hwnd, game.hwnd);
    EXPECT_NE(again.pid, game.pid);
    EXPECT_FALSE(os::is_window(game.hwnd));
    const auto client = os::get_client_rect(again.hwnd);
    ASSERT_TRUE(client);
    EXPECT_EQ(client->width(), 1024);
    EXPECT_EQ(client->height(), 768);
    os::Point origin{0, 0};
    ASSERT_TRUE(os::client_to_screen(again.hwnd, origin));
    EXPECT_EQ(origin, (os::Point{300, 50}));
}

}  // namespace
