// System hotkeys and low-level keyboard hooks on the simulated desktop, each served by the
// thread that set it up.
#include <atomic>
#include <thread>

#include "desktop_fixture.h"
#include "os/foreground.h"
#include "os/hotkey.h"
#include "os/input.h"

namespace {

using sim_test::DesktopTest;
using sim_test::RecordingContent;

constexpr unsigned VK_F9 = 0x78;

int drain_hotkeys() {
    int count = 0;
    os::Msg msg;
    while (os::peek_message(msg, 0, 0, 0, os::PM_REMOVE))
        if (msg.message == os::WM_HOTKEY) ++count;
    return count;
}

TEST_F(DesktopTest, HotkeyGoesToTheRegisteringThreadAndNotToTheWindow) {
    auto content = std::make_shared<RecordingContent>();
    desktop.activate(add(0, 0, 100, 100, content));
    ASSERT_TRUE(os::register_hot_key(0, 0x564F78, os::MOD_NOREPEAT, VK_F9));

    desktop.hardware_vk(VK_F9, true);
    desktop.hardware_vk(VK_F9, true);  // auto-repeat while held
    desktop.hardware_vk(VK_F9, false);
    EXPECT_EQ(drain_hotkeys(), 1) << "no repeats with MOD_NOREPEAT";
    for (const auto& k : content->keys) EXPECT_FALSE(k.down) << "the key-down never reaches the window";

    // Another thread's queue stays empty.
    int elsewhere = -1;
    std::thread([&] { elsewhere = drain_hotkeys(); }).join();
    EXPECT_EQ(elsewhere, 0);

    desktop.hardware_vk(os::VK_SHIFT, true);
    desktop.hardware_vk(VK_F9, true);
    desktop.hardware_vk(VK_F9, false);
    desktop.hardware_vk(os::VK_SHIFT, false);
    EXPECT_EQ(drain_hotkeys(), 0) << "Shift+F9 is another hotkey";

    EXPECT_TRUE(os::unregister_hot_key(0, 0x564F78));
    EXPECT_FALSE(os::unregister_hot_key(0, 0x564F78));
}

TEST_F(DesktopTest, AKeyHeldByAnotherProgramCannotBeRegistered) {
    desktop.reserve_hotkey(0, VK_F9);
    EXPECT_FALSE(os::register_hot_key(0, 1, os::MOD_NOREPEAT, VK_F9));
    EXPECT_EQ(os::get_last_error(), os::ERROR_HOTKEY_ALREADY_REGISTERED);
    EXPECT_TRUE(os::register_hot_key(0, 2, os::MOD_NOREPEAT, VK_F9 + 1));
    EXPECT_FALSE(os::register_hot_key(0, 3, 0, VK_F9 + 1)) << "each key once";
}

TEST_F(DesktopTest, HookRunsOnItsThreadAndMaySwallowAKey) {
    auto content = std::make_shared<RecordingContent>();
    desktop.activate(add(0, 0, 100, 100, content));

    std::atomic<bool> installed{false}, stop{false};
    std::atomic<int> seen_downs{0};
    std::uint32_t hook_thread = 0;
    std::thread watcher([&] {
        hook_thread = os::get_current_thread_id();
        os::Handle hook = os::set_windows_hook_ex(
            os::WH_KEYBOARD_LL,
            [&](int code, std::uintptr_t kind, std::intptr_t lparam) -> std::intptr_t {
                auto* record = reinterpret_cast<const os::KbdLLHookStruct*>(lparam);
                if (code == os::HC_ACTION && kind == os::WM_KEYDOWN && record->vkCode == VK_F9) {
                    ++seen_downs;
                    return 1;
                }
                return os::call_next_hook_ex(0, code, kind, lparam);
            },
            os::get_module_handle(), 0);
        installed = hook != 0;
        os::Msg msg;
        while (!stop) {
            if (!os::peek_message(msg, 0, 0, 0, os::PM_REMOVE)) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        os::unhook_windows_hook_ex(hook);
    });
    while (!installed) std::this_thread::yield();

    desktop.hardware_vk(VK_F9, true);
    desktop.hardware_vk(VK_F9, false);
    desktop.hardware_vk('A', true);
    for (int i = 0; i < 500 && content->keys.size() < 2; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    stop = true;
    watcher.join();

    EXPECT_EQ(seen_downs, 1);
    ASSERT_EQ(content->keys.size(), 2u) << "the F9 key-up and the A key-down pass on";
    EXPECT_FALSE(content->keys[0].down);
    EXPECT_EQ(content->keys[1].vk, static_cast<unsigned>('A'));
}

TEST_F(DesktopTest, HooksCanBeRefused) {
    desktop.refuse_hooks(true);
    EXPECT_EQ(os::set_windows_hook_ex(os::WH_KEYBOARD_LL, [](int, std::uintptr_t, std::intptr_t) { return std::intptr_t{0}; },
                                      os::get_module_handle(), 0),
              0u);
}

}  // namespace
