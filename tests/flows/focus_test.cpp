// Window focus under each foreground policy of the desktop: the lines, the attempts, clicks on
// title bars only, never in the game's client area, and the modifier keys let go first.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "flows/focus.h"
#include "foundation/errors.h"
#include "input/modifiers.h"
#include "flows_fixture.h"

namespace flows_test {
namespace {

using sim::ForegroundPolicy;
using Kind = sim::ForegroundPolicy::Kind;

class Focus : public FlowTest {
protected:
    Focus() {
        client = add_client();
        sim::WindowSpec other;
        other.title = "Notepad";
        other.client = {300, 200, 900, 600};
        notepad = desktop.add_window(other);
        desktop.activate(notepad);
        desktop.clear_logs();
    }

    int presses_from(sim::InputSource source) const {
        int count = 0;
        for (const auto& entry : desktop.input_log())
            if (!entry.is_key && entry.button == sim::MouseButton::Left && entry.down && entry.source == source) ++count;
        return count;
    }

    void expect_title_bar_presses_only() const {
        const auto title = window_of(client).title_bar_point();
        for (const Press& press : left_presses()) {
            EXPECT_FALSE(in_client_area(client, press.at)) << press.at.x << "," << press.at.y;
            EXPECT_EQ(press.at.y, title.y);
        }
    }

    sim::GameClientWindow client;
    os::Hwnd notepad = 0;
};

TEST_F(Focus, ActivateWindowPerPolicy) {
    struct Case {
        Kind kind;
        int os_title_clicks;
        int chrome_clicks;
        bool in_front;
    };
    for (const Case c : {Case{Kind::Always, 0, 0, true}, Case{Kind::AfterTitleClick, 1, 0, true},
                         Case{Kind::Never, 10 + 4, 1, false}}) {
        desktop.set_foreground_policy({c.kind});
        desktop.activate(notepad);
        desktop.clear_logs();
        const auto before = lines.all().size();
        const auto window = window_of(client);

        flows::actions::activate_window(window);

        const auto all = lines.all();
        const std::vector<std::string> said(all.begin() + static_cast<long>(before), all.end());
        if (c.in_front) {
            EXPECT_EQ(said, std::vector<std::string>{"โฟกัสจอ 1 แล้ว"});
        } else {
            const auto title = window.title_bar_point();
            EXPECT_EQ(said, (std::vector<std::string>{
                                "ยังโฟกัสจอ 1 ไม่ติด จะลองคลิกหัวจออีกครั้ง",
                                "คลิกแถบหัวจอ 1 ที่ (" + std::to_string(title.x) + ", " + std::to_string(title.y) +
                                    ") เพื่อโฟกัส ไม่คลิกพื้น",
                                "ยังโฟกัสจอ 1 ไม่ติด hwnd=" + std::to_string(client.hwnd)}));
        }
        EXPECT_EQ(window.is_foreground(), c.in_front);
        EXPECT_EQ(presses_from(sim::InputSource::MouseEvent), c.os_title_clicks);
        EXPECT_EQ(presses_from(sim::InputSource::SendInput), c.chrome_clicks);
        expect_title_bar_presses_only();
        EXPECT_FALSE(any_key_held());
    }
    EXPECT_EQ(client.client->state().map_clicks, 0);
}

TEST_F(Focus, EnsureGameFocusClicksTheTitleBarOnceMoreWhenStillBehind) {
    desktop.set_foreground_policy({Kind::Never});
    const auto window = window_of(client);
    flows::actions::ensure_game_focus(window);
    EXPECT_EQ(lines.starting("คลิกแถบหัวจอ 1 ที่ ").size(), 2u);
    EXPECT_EQ(presses_from(sim::InputSource::SendInput), 2);
    expect_title_bar_presses_only();
    EXPECT_EQ(client.client->state().map_clicks, 0);
}

TEST_F(Focus, AWindowInFrontIsLeftAlone) {
    desktop.activate(client.hwnd);
    desktop.clear_logs();
    const auto window = window_of(client);
    flows::actions::activate_window(window);
    flows::actions::ensure_game_focus(window);
    EXPECT_TRUE(lines.all().empty());
    EXPECT_TRUE(left_presses().empty());
}

TEST_F(Focus, ReleaseModifiersLetsAltCtrlAndShiftGoInThatOrder) {
    desktop.activate(client.hwnd);
    for (const char* key : {"shift", "ctrl", "alt"}) input::hold_key(key);
    desktop.clear_logs();
    flows::actions::ensure_game_focus(window_of(client));  // in front: the release is all it does
    EXPECT_TRUE(lines.all().empty());
    EXPECT_FALSE(any_key_held());
    // Alt, Ctrl or Shift by its generic key, either hand's included; 0 for any other key
    const auto modifier = [](unsigned vk) -> unsigned {
        for (const auto& keys : {std::array{os::VK_MENU, os::VK_LMENU, os::VK_RMENU},
                                 std::array{os::VK_CONTROL, os::VK_LCONTROL, os::VK_RCONTROL},
                                 std::array{os::VK_SHIFT, os::VK_LSHIFT, os::VK_RSHIFT}})
            if (std::find(keys.begin(), keys.end(), static_cast<int>(vk)) != keys.end()) return keys[0];
        return 0;
    };
    std::vector<unsigned> first_ups;  // each modifier in the order it first came up
    for (const auto& e : desktop.input_log()) {
        const unsigned key = e.is_key && !e.down ? modifier(e.vk) : 0;
        if (key != 0 && std::find(first_ups.begin(), first_ups.end(), key) == first_ups.end()) first_ups.push_back(key);
    }
    EXPECT_EQ(first_ups, (std::vector<unsigned>{os::VK_MENU, os::VK_CONTROL, os::VK_SHIFT}));
}

TEST_F(Focus, ReleaseModifiersReturnsWhenEveryReleaseFails) {
    // The driver is demanded, and there is no driver library: every release raises.
    ScopedSetting demanded{foundation::config::INPUT_BACKEND, std::string("interception")};
    EXPECT_THROW(input::release_key("ctrl"), foundation::DriverError);
    EXPECT_NO_THROW(flows::actions::release_modifiers());
}

}  // namespace
}  // namespace flows_test
