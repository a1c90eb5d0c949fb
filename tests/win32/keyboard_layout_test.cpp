// Keyboard layouts through the boundary, as the typing code uses them: load US English for this
// thread and ask a window to switch to it.
#include "client_window.h"
#include "fixtures.h"
#include "harness.h"
#include "os/keyboard_layout.h"
#include "os/window.h"

using namespace win32_test;

WIN32_TEST(us_layout_loads_activates_and_is_requested) {
    os::Handle us = os::load_keyboard_layout("00000409", os::KLF_ACTIVATE);
    REQUIRE(us != 0);
    CHECK_EQ(us & 0xFFFF, os::Handle{0x0409});
    CHECK(os::activate_keyboard_layout(us, 0) != 0);  // the layout that was active before

    ClientWindow window(WindowOptions{{200, 40, 40}});
    REQUIRE(os::post_message(window.hwnd(), os::WM_INPUTLANGCHANGEREQUEST, 0, static_cast<std::intptr_t>(us)));
    REQUIRE(pump_until([&] { return window.has_received(os::WM_INPUTLANGCHANGEREQUEST); }));
    CHECK_EQ(window.received().back().lparam, static_cast<std::intptr_t>(us));
}
