// System hotkeys, low-level keyboard hooks and thread message queues through the boundary: a
// hotkey reaches the queue of the thread that registered it, and each hook procedure runs on the
// thread that installed it, in the system's order, able to swallow a key.
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "client_window.h"
#include "fixtures.h"
#include "harness.h"
#include "os/clock.h"
#include "os/foreground.h"
#include "os/hotkey.h"
#include "os/input.h"

using namespace win32_test;

namespace {

constexpr Colour kRed{200, 40, 40};
constexpr std::uint16_t kVkF9 = 0x78;
constexpr std::uint16_t kVkQ = 0x51;
constexpr std::uint16_t kVkW = 0x57;
constexpr int kHotkeyId = 0x564F00 + kVkF9;
constexpr unsigned kAppMessage = 0x8000 + 1;  // WM_APP + 1

void press(std::uint16_t vk) {
    os::send_input({os::InputRecord::key({vk, 0, 0, 0, 0}), os::InputRecord::key({vk, 0, os::KEYEVENTF_KEYUP, 0, 0})});
}

// A thread that reads its own message queue until told to stop, running `setup` first and
// `teardown` last on that thread.
class QueueThread {
public:
    QueueThread(std::function<void()> setup, std::function<void(const os::Msg&)> on_message,
                std::function<void()> teardown)
        : thread_([this, setup, on_message, teardown] {
              os::Msg msg;
              os::peek_message(msg, 0, 0, 0, os::PM_NOREMOVE);
              id_ = os::get_current_thread_id();
              setup();
              ready_ = true;
              while (!stop_) {
                  while (os::peek_message(msg, 0, 0, 0, os::PM_REMOVE)) on_message(msg);
                  os::sleep(0.005);
              }
              teardown();
          }) {
        while (!ready_) std::this_thread::yield();
    }
    ~QueueThread() {
        stop_ = true;
        thread_.join();
    }
    QueueThread(const QueueThread&) = delete;
    QueueThread& operator=(const QueueThread&) = delete;

private:
    std::atomic<bool> ready_{false};
    std::atomic<bool> stop_{false};
    std::atomic<std::uint32_t> id_{0};
    std::thread thread_;
};

// What one hook procedure saw: the key, and whether it went down.
struct Seen {
    std::uint32_t vk;
    bool down;
    bool injected;
    friend bool operator==(const Seen&, const Seen&) = default;
};

class HookLog {
public:
    void add(Seen seen) {
        std::lock_guard guard(lock_);
        seen_.push_back(seen);
    }
    bool saw(std::uint32_t vk, bool down) const {
        std::lock_guard guard(lock_);
        for (const Seen& s : seen_)
            if (s.vk == vk && s.down == down) return true;
        return false;
    }
    bool all_injected() const {
        std::lock_guard guard(lock_);
        for (const Seen& s : seen_)
            if (!s.injected) return false;
        return !seen_.empty();
    }

private:
    mutable std::mutex lock_;
    std::vector<Seen> seen_;
};

// A hook procedure that records every key event and swallows the key-downs of `swallow`.
os::HookProc recording_hook(HookLog& log, std::atomic<os::Handle>& handle, std::uint16_t swallow) {
    return [&log, &handle, swallow](int code, std::uintptr_t wparam, std::intptr_t lparam) -> std::intptr_t {
        if (code == os::HC_ACTION) {
            const auto* event = reinterpret_cast<const os::KbdLLHookStruct*>(lparam);
            bool down = wparam == os::WM_KEYDOWN || wparam == os::WM_SYSKEYDOWN;
            log.add({event->vkCode, down, (event->flags & os::LLKHF_INJECTED) != 0});
            if (down && event->vkCode == swallow) return 1;
        }
        return os::call_next_hook_ex(handle, code, wparam, lparam);
    };
}

}  // namespace

WIN32_TEST(hotkey_reaches_the_registering_threads_queue) {
    ClientWindow window({kRed, 100, 100});
    REQUIRE(bring_to_front(window.hwnd()));
    std::atomic<bool> registered{false};
    std::atomic<bool> unregistered{false};
    std::mutex got_lock;
    std::vector<os::Msg> got;
    {
        QueueThread watcher([&] { registered = os::register_hot_key(0, kHotkeyId, os::MOD_NOREPEAT, kVkF9); },
                            [&](const os::Msg& msg) {
                                std::lock_guard guard(got_lock);
                                got.push_back(msg);
                            },
                            [&] { unregistered = os::unregister_hot_key(0, kHotkeyId); });
        REQUIRE(registered);
        CHECK(!os::register_hot_key(0, kHotkeyId + 1, os::MOD_NOREPEAT, kVkF9));
        CHECK_EQ(os::get_last_error(), os::ERROR_HOTKEY_ALREADY_REGISTERED);

        press(kVkF9);
        CHECK(pump_until([&] {
            std::lock_guard guard(got_lock);
            return !got.empty();
        }));
    }
    CHECK(unregistered);
    REQUIRE(!got.empty());
    CHECK_EQ(got.front().message, os::WM_HOTKEY);
    CHECK_EQ(got.front().hwnd, os::Hwnd{0});
    CHECK_EQ(got.front().wParam, static_cast<std::uintptr_t>(kHotkeyId));
    CHECK_EQ((got.front().lParam >> 16) & 0xFFFF, std::intptr_t{kVkF9});
    CHECK(!window.has_received(os::WM_KEYDOWN));  // the system kept the key for the hotkey

    // Once the registering thread has let go, the key is free again.
    CHECK(os::register_hot_key(0, kHotkeyId, os::MOD_NOREPEAT, kVkF9));
    CHECK(os::unregister_hot_key(0, kHotkeyId));
    CHECK(!os::unregister_hot_key(0, kHotkeyId));
}

WIN32_TEST(keyboard_hooks_run_on_their_threads_and_may_swallow) {
    ClientWindow window({kRed, 100, 100});
    REQUIRE(bring_to_front(window.hwnd()));
    HookLog first_log;
    HookLog last_log;
    std::atomic<os::Handle> first_hook{0};
    std::atomic<os::Handle> last_hook{0};
    std::atomic<bool> first_removed{false};
    std::atomic<bool> last_removed{false};
    auto install = [](std::atomic<os::Handle>& hook, os::HookProc proc) {
        return [&hook, proc] { hook = os::set_windows_hook_ex(os::WH_KEYBOARD_LL, proc, os::get_module_handle(), 0); };
    };
    auto remove = [](std::atomic<os::Handle>& hook, std::atomic<bool>& removed) {
        return [&hook, &removed] { removed = os::unhook_windows_hook_ex(hook); };
    };
    auto dispatch = [](const os::Msg& msg) {
        os::translate_message(msg);
        os::dispatch_message(msg);
    };
    {
        QueueThread first(install(first_hook, recording_hook(first_log, first_hook, 0)), dispatch,
                          remove(first_hook, first_removed));
        QueueThread last(install(last_hook, recording_hook(last_log, last_hook, kVkQ)), dispatch,
                         remove(last_hook, last_removed));
        REQUIRE(first_hook != 0 && last_hook != 0);

        press(kVkQ);
        press(kVkW);
        CHECK(pump_until([&] { return window.has_received(os::WM_KEYUP) && first_log.saw(kVkW, false); }));
        pump_for(0.2);
    }
    CHECK(first_removed && last_removed);
    CHECK(!os::unhook_windows_hook_ex(last_hook));

    // The hook installed last runs first; its swallowed key-down reaches neither the earlier
    // hook nor the window, while the key-up and the other key pass.
    CHECK(last_log.saw(kVkQ, true) && last_log.saw(kVkQ, false) && last_log.saw(kVkW, true));
    CHECK(!first_log.saw(kVkQ, true));
    CHECK(first_log.saw(kVkQ, false) && first_log.saw(kVkW, true) && first_log.saw(kVkW, false));
    CHECK(first_log.all_injected());
    bool q_reached_window = false;
    bool w_reached_window = false;
    for (const Received& r : window.received()) {
        if (r.message != os::WM_KEYDOWN) continue;
        q_reached_window = q_reached_window || r.wparam == kVkQ;
        w_reached_window = w_reached_window || r.wparam == kVkW;
    }
    CHECK(!q_reached_window);
    CHECK(w_reached_window);
}

WIN32_TEST(thread_messages_and_filters) {
    std::uint32_t me = os::get_current_thread_id();
    os::Msg msg;
    os::peek_message(msg, 0, 0, 0, os::PM_NOREMOVE);
    REQUIRE(os::post_thread_message(me, kAppMessage, 5, -6));
    CHECK(!os::peek_message(msg, 0, kAppMessage + 1, kAppMessage + 2, os::PM_REMOVE));
    CHECK(os::peek_message(msg, 0, kAppMessage, kAppMessage, os::PM_NOREMOVE));
    CHECK(os::peek_message(msg, 0, kAppMessage, kAppMessage, os::PM_REMOVE));
    CHECK_EQ(msg.message, kAppMessage);
    CHECK_EQ(msg.wParam, std::uintptr_t{5});
    CHECK_EQ(msg.lParam, std::intptr_t{-6});
    CHECK(!os::peek_message(msg, 0, kAppMessage, kAppMessage, os::PM_REMOVE));

    // Dispatching hands a message to its window's procedure; translating a key-down reports it.
    ClientWindow window({kRed});
    os::dispatch_message({window.hwnd(), kAppMessage, 8, 9});
    CHECK(window.has_received(kAppMessage));
    CHECK(os::translate_message({window.hwnd(), os::WM_KEYDOWN, kVkW, 0x00110001}));
    CHECK(!os::translate_message({window.hwnd(), kAppMessage, 0, 0}));
    pump_for(0.05);
}
