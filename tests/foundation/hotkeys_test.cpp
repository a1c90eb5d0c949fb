// Global hotkeys on their own threads, in real time: registered hotkey first, keyboard hook second.
#include "foundation/hotkeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>

#include "desktop_fixture.h"
#include "foundation/errors.h"
#include "os/clock.h"
#include "os/hotkey.h"
#include "os/input.h"

namespace foundation::hotkeys {
namespace {

constexpr unsigned VK_F8 = 0x77;
constexpr unsigned VK_F9 = 0x78;

class Hotkeys : public testing::DesktopTest {
protected:
    Hotkeys() : DesktopTest(false) {}

    // Waits (in real time) until `condition` holds, at most two seconds.
    static bool eventually(const std::function<bool()>& condition) {
        const double deadline = os::monotonic() + 2.0;
        while (!condition()) {
            if (os::monotonic() > deadline) return false;
            os::sleep(0.005);
        }
        return true;
    }

    void press(unsigned vk) {
        desktop.hardware_vk(vk, true);
        desktop.hardware_vk(vk, false);
    }

    int calls(const std::string& name) const {
        const auto log = desktop.call_log();
        return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const auto& c) { return c.name == name; }));
    }

    std::atomic<int> presses{0};
    std::function<void()> count = [this] { ++presses; };
};

TEST_F(Hotkeys, ARegisteredHotkeyCallsOncePerPressOfTheBareKey) {
    GlobalHotkey hotkey("F9", count);
    hotkey.start();
    ASSERT_TRUE(eventually([&] { return hotkey.ok(); }));
    EXPECT_EQ(hotkey.mode(), "hotkey");

    press(VK_F9);
    ASSERT_TRUE(eventually([&] { return presses == 1; }));
    desktop.hardware_vk(VK_F9, true);  // held: the keyboard repeats, the hotkey does not
    desktop.hardware_vk(VK_F9, true);
    desktop.hardware_vk(VK_F9, true);
    desktop.hardware_vk(VK_F9, false);
    desktop.hardware_vk(os::VK_SHIFT, true);
    press(VK_F9);
    desktop.hardware_vk(os::VK_SHIFT, false);
    press(VK_F8);
    ASSERT_TRUE(eventually([&] { return presses == 2; }));

    hotkey.stop();
    EXPECT_EQ(calls("unregister_hot_key"), 1);  // removed by the thread before stop returned
    EXPECT_TRUE(os::register_hot_key(0, 1, os::MOD_NOREPEAT, VK_F9));
    EXPECT_EQ(presses, 2);
}

TEST_F(Hotkeys, TheHookTakesOverWhenAnotherProgramHoldsTheKey) {
    desktop.reserve_hotkey(0, VK_F9);
    GlobalHotkey hotkey("F9", count);
    hotkey.start();
    ASSERT_TRUE(eventually([&] { return hotkey.ok(); }));
    EXPECT_EQ(hotkey.mode(), "hook");

    desktop.hardware_vk(VK_F9, true);
    desktop.hardware_vk(VK_F9, true);  // every key-down the keyboard repeats counts
    desktop.hardware_vk(VK_F9, false);
    desktop.hardware_vk(os::VK_MENU, true);
    press(VK_F9);  // Alt+F9 arrives as a system key-down
    desktop.hardware_vk(os::VK_MENU, false);
    press(VK_F8);
    ASSERT_TRUE(eventually([&] { return presses == 3 && calls("hook_swallowed") == 3; }));

    // The key-downs were swallowed; the key-ups and other keys went on to the desktop.
    ASSERT_TRUE(eventually([&] {
        const auto log = desktop.input_log();
        const auto f9_ups = std::count_if(log.begin(), log.end(), [](const auto& e) { return e.vk == VK_F9 && !e.down; });
        const auto f9_downs = std::count_if(log.begin(), log.end(), [](const auto& e) { return e.vk == VK_F9 && e.down; });
        const auto f8 = std::count_if(log.begin(), log.end(), [](const auto& e) { return e.vk == VK_F8; });
        return f9_ups == 2 && f9_downs == 0 && f8 == 2;
    }));

    hotkey.stop();
    EXPECT_EQ(calls("unhook_windows_hook_ex"), 1);
    EXPECT_EQ(presses, 3);
}

TEST_F(Hotkeys, NeitherWayLeavesTheKeyUnwatched) {
    desktop.reserve_hotkey(0, VK_F9);
    desktop.refuse_hooks(true);
    GlobalHotkey hotkey("F9", count);
    hotkey.start();
    ASSERT_TRUE(eventually([&] { return calls("set_windows_hook_ex") == 1; }));
    hotkey.stop();
    EXPECT_FALSE(hotkey.ok());
    EXPECT_EQ(hotkey.mode(), "");
}

TEST_F(Hotkeys, KeyNamesFromF6ToF12InAnyCase) {
    const GlobalHotkey lower("f9", count);
    EXPECT_EQ(lower.name_key(), "F9");
    EXPECT_EQ(lower.vk(), VK_F9);
    for (const char* bad : {"F5", "ctrl+f9", ""}) EXPECT_THROW(GlobalHotkey(bad, count), KeyNameError) << bad;
}

TEST_F(Hotkeys, ACallbackThatFailsIsCalledAgainNextTime) {
    GlobalHotkey hotkey("F8", [this] {
        ++presses;
        throw std::runtime_error("callback failed");
    });
    hotkey.start();
    ASSERT_TRUE(eventually([&] { return hotkey.ok(); }));
    press(VK_F8);
    ASSERT_TRUE(eventually([&] { return presses == 1; }));
    press(VK_F8);
    EXPECT_TRUE(eventually([&] { return presses == 2; }));
}

TEST_F(Hotkeys, StopBeforeStartTwiceAndFromInsideTheCallback) {
    GlobalHotkey never_started("F7", count);
    never_started.stop();
    never_started.stop();
    EXPECT_FALSE(never_started.ok());

    GlobalHotkey* self = nullptr;
    std::atomic<bool> stop_returned{false};
    GlobalHotkey hotkey("F9", [&] {
        self->stop();  // cannot wait for its own thread: returns at once
        stop_returned = true;
    });
    self = &hotkey;
    hotkey.start();
    ASSERT_TRUE(eventually([&] { return hotkey.ok(); }));
    press(VK_F9);
    ASSERT_TRUE(eventually([&] { return stop_returned.load(); }));
    EXPECT_TRUE(eventually([&] { return calls("unregister_hot_key") == 1; }));
    hotkey.stop();
}

}  // namespace
}  // namespace foundation::hotkeys
