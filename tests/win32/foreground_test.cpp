// The foreground window, keyboard focus and thread-input attachment through the boundary.
#include <atomic>
#include <thread>

#include "client_window.h"
#include "fixtures.h"
#include "harness.h"
#include "os/foreground.h"
#include "os/hotkey.h"

using namespace win32_test;

namespace {
constexpr Colour kRed{200, 40, 40};
constexpr Colour kGrey{128, 128, 128};
}  // namespace

WIN32_TEST(foreground_and_focus_follow_the_calls) {
    ClientWindow a({kRed, 20, 20});
    ClientWindow b({kGrey, 500, 300});
    CHECK(os::allow_set_foreground_window(os::ASFW_ANY));
    CHECK(os::lock_set_foreground_window(os::LSFW_UNLOCK));

    CHECK(os::set_foreground_window(a.hwnd()));
    CHECK(pump_until([&] { return os::get_foreground_window() == a.hwnd(); }));
    CHECK(os::set_foreground_window(b.hwnd()));
    CHECK(pump_until([&] { return os::get_foreground_window() == b.hwnd(); }));
    // Focusing a window of another top-level window activates it; the result is the window that
    // had the focus.
    os::Hwnd previous = os::set_focus(a.hwnd());
    CHECK(pump_until([&] { return os::get_foreground_window() == a.hwnd(); }));
    if (previous == a.hwnd() && running_under_wine()) {
        wine_difference("set_focus_reports_the_new_focus",
                        "SetFocus on a window it first has to activate returns that window, where Windows returns "
                        "the window that had the focus; the activation is checked");
    } else {
        CHECK_EQ(previous, b.hwnd());
    }

    os::switch_to_this_window(b.hwnd(), true);
    CHECK(pump_until([&] { return os::get_foreground_window() == b.hwnd(); }));
}

WIN32_TEST(thread_input_attaches_and_detaches) {
    std::atomic<std::uint32_t> worker_id{0};
    std::atomic<bool> done{false};
    std::thread worker([&] {
        os::Msg msg;
        os::peek_message(msg, 0, 0, 0, os::PM_NOREMOVE);  // gives the thread its message queue
        worker_id = os::get_current_thread_id();
        while (!done) os::peek_message(msg, 0, 0, 0, os::PM_REMOVE);
    });
    while (worker_id == 0) std::this_thread::yield();
    std::uint32_t me = os::get_current_thread_id();
    os::Msg msg;
    os::peek_message(msg, 0, 0, 0, os::PM_NOREMOVE);

    CHECK(os::attach_thread_input(me, worker_id, true));
    CHECK(os::attach_thread_input(me, worker_id, false));
    CHECK(!os::attach_thread_input(me, me, true));
    CHECK(!os::attach_thread_input(me, 0, true));
    done = true;
    worker.join();
}
