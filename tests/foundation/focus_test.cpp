// Bringing a game window to the front: the foreground policies, thread attachment, the Alt trick.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "desktop_fixture.h"
#include "foundation/alt_release_hook.h"
#include "foundation/game_window.h"
#include "os/foreground.h"
#include "os/input.h"
#include "os/window.h"

namespace foundation::window {
namespace {

using Policy = sim::ForegroundPolicy::Kind;

class Focus : public testing::DesktopTest {
protected:
    Focus() {
        // Something else holds the foreground, as when the user works in the tool's own window.
        sim::WindowSpec tool;
        tool.title = "Vostrani Bot";
        tool.client = at(1200, 100, 460, 800);
        other = desktop.add_window(tool);
        desktop.activate(other);
        desktop.clear_logs();
    }
    ~Focus() override { set_release_alt_hook(nullptr); }

    GameWindow game(const os::Rect& client = at(100, 100)) {
        GameWindow w(window(client, game_process()), testing::kGameTitle);
        desktop.activate(other);
        desktop.clear_logs();
        return w;
    }

    int calls(const std::string& name) const {
        const auto log = desktop.call_log();
        return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const auto& c) { return c.name == name; }));
    }

    std::vector<sim::InputLogEntry> inputs(sim::InputSource source) const {
        std::vector<sim::InputLogEntry> found;
        for (const auto& entry : desktop.input_log())
            if (entry.source == source) found.push_back(entry);
        return found;
    }

    double elapsed_since(double start) const { return desktop.monotonic() - start; }

    os::Hwnd other = 0;
};

TEST_F(Focus, BringToFrontUnderEachPolicy) {
    struct Case {
        Policy policy;
        bool result;
        int raises;
        int clicks;
        double seconds;
    };
    const Case cases[] = {
        {Policy::Always, true, 1, 0, 0.05 + 0.12},
        {Policy::AfterTitleClick, true, 1, 1, 0.05 + 0.07 + 0.12 + 0.12},
        {Policy::Never, false, 10, 10, 10 * (0.05 + 0.07 + 0.12)},
    };
    for (const Case& c : cases) {
        const GameWindow w = game();
        desktop.set_foreground_policy({c.policy, 0});
        const double start = desktop.monotonic();
        EXPECT_EQ(w.bring_to_front(), c.result);
        EXPECT_EQ(w.is_foreground(), c.result);
        EXPECT_EQ(calls("set_window_pos"), c.raises);
        EXPECT_EQ(inputs(sim::InputSource::MouseEvent).size(), 2u * c.clicks);
        EXPECT_NEAR(elapsed_since(start), c.seconds, 1e-9);
        EXPECT_TRUE(desktop.attachments().empty());
        EXPECT_FALSE(desktop.button_down(sim::MouseButton::Left));
    }
}

TEST_F(Focus, TheTitleClickLandsOnTheCaptionWithTheSystemMouse) {
    const GameWindow w = game(at(200, 131));
    desktop.set_foreground_policy({Policy::AfterTitleClick, 0});
    ASSERT_TRUE(w.bring_to_front());
    const auto clicks = inputs(sim::InputSource::MouseEvent);
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_TRUE(clicks[0].down);
    EXPECT_FALSE(clicks[1].down);
    EXPECT_EQ(clicks[0].cursor, (os::Point{200 + 512, 100 + 14}));
    EXPECT_EQ(desktop.cursor(), (os::Point{712, 114}));  // not moved back
}

TEST_F(Focus, AtLeastOneAttemptIsMade) {
    desktop.set_foreground_policy({Policy::Never, 0});
    for (int tries : {0, -3}) {
        const GameWindow w = game();
        EXPECT_FALSE(w.bring_to_front(tries));
        EXPECT_EQ(calls("set_window_pos"), 1);
    }
}

TEST_F(Focus, AWindowAlreadyInFrontAsksNothingMore) {
    const GameWindow w = game();
    desktop.activate(w.hwnd);
    desktop.clear_logs();
    const double start = desktop.monotonic();
    EXPECT_TRUE(w.bring_to_front());
    EXPECT_EQ(elapsed_since(start), 0.0);
    const auto log = desktop.call_log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].name, "get_foreground_window");
}

TEST_F(Focus, AClosedWindowEndsAtTheFirstAttempt) {
    const GameWindow w = game();
    desktop.close_window(w.hwnd);
    EXPECT_FALSE(w.bring_to_front());
    EXPECT_EQ(calls("set_window_pos"), 0);
    EXPECT_TRUE(desktop.input_log().empty());
}

TEST_F(Focus, AttachesOnlyOtherThreadsAndDetachesEachOne) {
    const std::uint32_t self = os::get_current_thread_id();
    struct Case {
        bool foreground_exists;
        bool window_on_this_thread;
        int attaches;
    };
    for (const Case& c : {Case{true, false, 2}, Case{false, false, 1}, Case{true, true, 1}, Case{false, true, 0}}) {
        sim::Desktop fresh;
        sim::DesktopScope in(fresh);
        fresh.use_virtual_time();
        if (c.foreground_exists) {
            sim::WindowSpec tool;
            tool.client = at(1200, 100, 460, 800);
            fresh.activate(fresh.add_window(tool));
        }
        sim::WindowSpec spec;
        spec.title = testing::kGameTitle;
        spec.client = at(0, 0);
        if (c.window_on_this_thread) spec.thread_id = self;
        const GameWindow w(fresh.add_window(spec), testing::kGameTitle);
        EXPECT_TRUE(w.focus());
        int attaches = 0;
        for (const auto& call : fresh.call_log()) {
            if (call.name != "attach_thread_input") continue;
            ++attaches;
            EXPECT_EQ(call.a, self);
            EXPECT_NE(call.b, self);
            EXPECT_NE(call.b, 0);
        }
        EXPECT_EQ(attaches, c.attaches);
        EXPECT_TRUE(fresh.attachments().empty());
    }
}

TEST_F(Focus, TheAltTrickLeavesAltUpAndAsksTheInputLayerTwice) {
    int released_by_input_layer = 0;
    set_release_alt_hook([&] {
        ++released_by_input_layer;
        throw std::runtime_error("driver gone");  // ignored
    });
    const GameWindow w = game();
    EXPECT_TRUE(w.raise_to_front());
    EXPECT_FALSE(desktop.key_down(os::VK_MENU));
    EXPECT_EQ(released_by_input_layer, 2);

    const auto keys = inputs(sim::InputSource::KeybdEvent);
    ASSERT_GE(keys.size(), 3u);
    EXPECT_TRUE(keys[0].down);
    EXPECT_EQ(keys[0].scan, 0x38u);
    EXPECT_EQ(keys[1].vk, 0xE8u);  // the mask key, pressed while Alt is down
    EXPECT_TRUE(keys[1].down);
    EXPECT_EQ(keys[2].vk, 0xE8u);
    EXPECT_FALSE(keys[2].down);
    EXPECT_EQ(keys.size(), 3u + 2 * 3u);  // then three Alt key-ups, twice
}

TEST_F(Focus, WithoutTheAltTrickNoKeyIsSent) {
    int released_by_input_layer = 0;
    set_release_alt_hook([&] { ++released_by_input_layer; });
    const GameWindow w = game();
    EXPECT_TRUE(w.focus());
    EXPECT_TRUE(desktop.input_log().empty());
    EXPECT_EQ(released_by_input_layer, 0);
}

TEST_F(Focus, OnlyAMinimisedWindowIsRestoredAndWaitedFor) {
    const GameWindow w = game();
    double start = desktop.monotonic();
    EXPECT_TRUE(w.focus());
    EXPECT_NEAR(elapsed_since(start), 0.05, 1e-9);

    desktop.minimize(w.hwnd);
    desktop.activate(other);
    desktop.clear_logs();
    start = desktop.monotonic();
    EXPECT_TRUE(w.focus());
    EXPECT_NEAR(elapsed_since(start), 0.15 + 0.05, 1e-9);
    const auto log = desktop.call_log();
    const auto restore = std::find_if(log.begin(), log.end(), [](const auto& c) { return c.name == "show_window"; });
    ASSERT_NE(restore, log.end());
    EXPECT_EQ(restore->a, os::SW_RESTORE);
}

TEST_F(Focus, TitleBarPoint) {
    struct Case {
        int left, top, right, caption;  // the window rectangle and its caption height
        os::Point point;
    };
    const Case cases[] = {
        {0, 100, 1040, 31, {520, 114}},
        {0, 100, 1040, 6, {520, 104}},  // 104 reaches the client top less 2: 98, then raised to T + 4
        {0, 100, 1040, 0, {520, 104}},  // no caption: 4 px inside the client area
        {-1001, 100, -100, 31, {-551, 114}},
    };
    for (const Case& c : cases) {
        sim::WindowSpec spec;
        spec.title = testing::kGameTitle;
        spec.caption = c.caption;
        spec.border = 8;
        spec.client = {c.left + 8, c.top + c.caption, c.right - 8, c.top + c.caption + 768};
        const GameWindow w(desktop.add_window(spec), testing::kGameTitle);
        EXPECT_EQ(w.title_bar_point(), c.point) << c.left << " " << c.caption;
        EXPECT_EQ(w.uncovered_client_point(), c.point);
    }
}

}  // namespace
}  // namespace foundation::window
