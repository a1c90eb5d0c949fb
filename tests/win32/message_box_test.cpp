// The message box through the boundary: it shows the caption it was given and returns the button
// that closed it.
#include <atomic>
#include <string>
#include <thread>

#include "fixtures.h"
#include "harness.h"
#include "os/system.h"
#include "os/window.h"

using namespace win32_test;

namespace {
constexpr unsigned kCommand = 0x0111;  // WM_COMMAND
}  // namespace

WIN32_TEST(message_box_returns_the_button_pressed) {
    const std::string caption = "Vostrani Bot ทดสอบ";
    std::atomic<int> answer{-1};
    std::thread shown([&] {
        answer = os::message_box(0, "บอทเปิดอยู่แล้ว\nใช้หลายจอให้ติ๊กจอในโปรแกรมเดิม", caption, os::MB_OK | os::MB_ICONWARNING);
    });
    os::Hwnd box = 0;
    bool found = pump_until([&] { return (box = os::find_window(std::string("#32770"), caption)) != 0; }, 15.0);
    if (!found) {
        shown.detach();  // a box that never showed cannot be closed; the process ends with the test
        REQUIRE(found);
    }
    CHECK_EQ(os::get_window_text(box), caption);
    CHECK(os::post_message(box, kCommand, static_cast<std::uintptr_t>(os::IDOK), 0));
    shown.join();
    CHECK_EQ(answer.load(), os::IDOK);
}
