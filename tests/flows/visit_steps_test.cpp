// The visit's own steps on the client: the hotbar presses (the count clamped, the key's fallback,
// a stop between presses) and the auto-battle toggle when the game ignores Alt+K, never toggles, or
// hides its button.
#include <gtest/gtest.h>

#include "flows/auto_battle.h"
#include "flows/hotbar.h"
#include "foundation/control.h"
#include "foundation/errors.h"
#include "sim/game_client_layout.h"
#include "visit_fixture.h"

namespace flows_test {
namespace {

namespace L = sim::client_layout;
using flows::actions::use_hotbar_item;

struct Presses {
    const char* name;
    std::optional<int> times;
    int configured;
    int sent;
};

class HotbarPresses : public VisitTest, public ::testing::WithParamInterface<Presses> {};

TEST_P(HotbarPresses, ClampedToZeroToFifty) {
    const Presses& p = GetParam();
    ScopedSetting<cfg::Setting<int>> configured{cfg::USE_ITEM_TIMES, p.configured};
    const auto client = add_client(visit_setup());
    const double start = desktop.monotonic();

    EXPECT_EQ(use_hotbar_item(window_of(client), std::nullopt, p.times), p.sent);

    EXPECT_EQ(client.client->state().hotbar_presses, p.sent);
    if (p.sent == 0) {
        EXPECT_TRUE(key_downs_since(start).empty());
        EXPECT_TRUE(lines.all().empty());
    } else {
        EXPECT_TRUE(lines.has("กด ctrl+7 ใช้ไอเทมแล้ว " + std::to_string(p.sent) + " ครั้ง"));
    }
    EXPECT_FALSE(any_key_held());
}

INSTANTIATE_TEST_SUITE_P(Counts, HotbarPresses,
                         ::testing::Values(Presses{"NoneAndZeroConfigured", std::nullopt, 0, 0},
                                           Presses{"NoneTakesTheConfigured", std::nullopt, 2, 2},
                                           Presses{"EightyGivesFifty", 80, 0, 50},
                                           Presses{"NegativeGivesZero", -3, 0, 0},
                                           Presses{"GivenZeroStaysZero", 0, 5, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VisitTest, ABlankHotbarKeyPressesSeven) {
    const auto client = add_client(visit_setup());
    EXPECT_EQ(use_hotbar_item(window_of(client), std::string("   "), 1), 1);
    EXPECT_EQ(key_down_times('7').size(), 1u);
    EXPECT_FALSE(desktop.key_down(os::VK_CONTROL));
}

TEST_F(VisitTest, AStopAfterTheFirstOfThreePresses) {
    const auto client = add_client(visit_setup());
    client.client->call_after(sim::GameAction::HotbarUsed, [] { foundation::control::request_stop(); });

    EXPECT_THROW(use_hotbar_item(window_of(client), std::nullopt, 3), foundation::BotStopped);

    EXPECT_EQ(client.client->state().hotbar_presses, 1);
    EXPECT_FALSE(lines.has("กด ctrl+7 ใช้ไอเทมแล้ว 1 ครั้ง"));
    EXPECT_FALSE(any_key_held());
}

struct Toggle {
    const char* name;
    void (*arrange)(sim::GameClient&);
    bool success;
    int attempts;
    int keys;    // Alt+K presses
    int clicks;  // clicks on the button
};

class AutoBattleToggle : public VisitTest, public ::testing::WithParamInterface<Toggle> {};

// Switching auto battle off: attempts alternate Alt+K and a click on the button while the button
// is seen, and the result says only whether the wanted colour showed.
TEST_P(AutoBattleToggle, AltKAndClicksInTurn) {
    const Toggle& t = GetParam();
    const auto client = add_client(visit_setup());
    t.arrange(*client.client);

    const auto result = flows::actions::disable_auto_attack(window_of(client));

    EXPECT_EQ(result.success, t.success);
    EXPECT_EQ(result.attempts, t.attempts);
    const auto state = client.client->state();
    EXPECT_EQ(static_cast<int>(state.game_keys.size()), t.keys);
    EXPECT_EQ(left_presses_in(client, L::kAutoAttack), t.clicks);
    EXPECT_EQ(state.auto_battle, !t.success);
    EXPECT_EQ(state.map_clicks, 0);
    EXPECT_FALSE(any_key_held());
    const auto json = result.to_json();
    EXPECT_EQ(json["state"], t.success ? "off" : (t.name == std::string("Hidden") ? "unknown" : "on"));
}

INSTANTIATE_TEST_SUITE_P(
    Games, AutoBattleToggle,
    ::testing::Values(Toggle{"AltKIgnored", [](sim::GameClient& c) { c.ignore_hotkey("alt+k", sim::kIgnoredForGood); },
                             true, 2, 1, 1},
                      Toggle{"Frozen", [](sim::GameClient& c) { c.freeze_auto_battle(); }, false, 4, 2, 2},
                      Toggle{"Hidden", [](sim::GameClient& c) { c.hide_auto_battle(); }, false, 4, 4, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace flows_test
