// The input queue through the boundary: SendInput keys and clicks land in the foreground window
// at the right client coordinates; keybd_event, mouse_event, key state and key mapping.
#include <cmath>
#include <optional>

#include "client_window.h"
#include "fixtures.h"
#include "harness.h"
#include "os/input.h"
#include "os/system.h"
#include "os/window.h"

using namespace win32_test;

namespace {

constexpr Colour kRed{200, 40, 40};
constexpr unsigned kKeyDown = 0x0100;    // WM_KEYDOWN
constexpr unsigned kKeyUp = 0x0101;      // WM_KEYUP
constexpr unsigned kLeftDown = 0x0201;   // WM_LBUTTONDOWN
constexpr unsigned kRightDown = 0x0204;  // WM_RBUTTONDOWN
constexpr std::uint16_t kVkA = 0x41;
constexpr std::uint16_t kVkB = 0x42;
constexpr std::uint16_t kScanA = 0x1E;

// A key or button pressed by a test is released on every way out of it.
class Held {
public:
    explicit Held(std::vector<os::InputRecord> release) : release_(std::move(release)) {}
    ~Held() { os::send_input(release_); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

private:
    std::vector<os::InputRecord> release_;
};

os::InputRecord key(std::uint16_t vk, std::uint16_t scan, std::uint32_t flags) {
    return os::InputRecord::key({vk, scan, flags, 0, 0});
}

os::InputRecord mouse(std::uint32_t flags, int dx = 0, int dy = 0) {
    return os::InputRecord::mouse({dx, dy, 0, flags, 0, 0});
}

std::optional<Received> first(const ClientWindow& window, unsigned message) {
    for (const Received& r : window.received())
        if (r.message == message) return r;
    return std::nullopt;
}

os::Point client_point_of(std::intptr_t lparam) {
    return {static_cast<std::int16_t>(lparam & 0xFFFF), static_cast<std::int16_t>((lparam >> 16) & 0xFFFF)};
}

unsigned scan_code_of(std::intptr_t lparam) { return static_cast<unsigned>((lparam >> 16) & 0xFF); }

// Absolute input coordinates over the virtual desktop, 0 to 65535, as the input layer makes them.
int absolute(int pixel, int origin, int size) {
    return static_cast<int>(std::lround((pixel - origin) * 65535.0 / size));
}

}  // namespace

WIN32_TEST(send_input_keys_reach_the_foreground_window) {
    ClientWindow window({kRed, 100, 100});
    REQUIRE(bring_to_front(window.hwnd()));
    Held release({key(kVkA, 0, os::KEYEVENTF_KEYUP), key(0, kScanA, os::KEYEVENTF_SCANCODE | os::KEYEVENTF_KEYUP)});

    CHECK_EQ(os::send_input({key(kVkA, 0, 0), key(kVkA, 0, os::KEYEVENTF_KEYUP)}), 2u);
    REQUIRE(pump_until([&] { return window.has_received(kKeyUp); }));
    CHECK_EQ(first(window, kKeyDown)->wparam, std::uintptr_t{kVkA});

    window.clear_received();
    CHECK_EQ(os::send_input({key(0, kScanA, os::KEYEVENTF_SCANCODE),
                             key(0, kScanA, os::KEYEVENTF_SCANCODE | os::KEYEVENTF_KEYUP)}),
             2u);
    REQUIRE(pump_until([&] { return window.has_received(kKeyUp); }));
    Received down = *first(window, kKeyDown);
    CHECK_EQ(scan_code_of(down.lparam), unsigned{kScanA});
    if (down.wparam == 0 && running_under_wine()) {
        wine_difference("scan_code_only_send_input_has_virtual_key_0",
                        "a KEYEVENTF_SCANCODE key arrives with virtual key 0 where Windows maps the scan code to "
                        "its key ('A'); its scan code is checked instead");
    } else {
        CHECK_EQ(down.wparam, std::uintptr_t{kVkA});
    }
    CHECK_EQ(os::send_input({}), 0u);
}

WIN32_TEST(keybd_event_and_key_state) {
    ClientWindow window({kRed, 100, 100});
    REQUIRE(bring_to_front(window.hwnd()));
    {
        Held shift({key(os::VK_SHIFT, 0, os::KEYEVENTF_KEYUP)});
        os::keybd_event(os::VK_SHIFT, 0x2A, 0, 0);
        REQUIRE(pump_until([&] { return window.has_received(kKeyDown); }));
        CHECK(os::get_async_key_state(os::VK_SHIFT) & 0x8000);
        CHECK(os::get_key_state(os::VK_SHIFT) & 0x8000);
        os::keybd_event(os::VK_SHIFT, 0x2A, os::KEYEVENTF_KEYUP, 0);
        REQUIRE(pump_until([&] { return window.has_received(kKeyUp); }));
        CHECK(!(os::get_async_key_state(os::VK_SHIFT) & 0x8000));
        CHECK(!(os::get_key_state(os::VK_SHIFT) & 0x8000));
    }
    window.clear_received();
    Held b({key(kVkB, 0, os::KEYEVENTF_KEYUP)});
    os::keybd_event(kVkB, 0x30, 0, 0);
    os::keybd_event(kVkB, 0x30, os::KEYEVENTF_KEYUP, 0);
    REQUIRE(pump_until([&] { return window.has_received(kKeyUp); }));
    CHECK_EQ(first(window, kKeyDown)->wparam, std::uintptr_t{kVkB});
    CHECK_EQ(scan_code_of(first(window, kKeyDown)->lparam), 0x30u);
}

WIN32_TEST(virtual_keys_map_to_scan_codes) {
    CHECK_EQ(os::map_virtual_key(kVkA, os::MAPVK_VK_TO_VSC), unsigned{kScanA});
    CHECK_EQ(os::map_virtual_key(kScanA, os::MAPVK_VSC_TO_VK), unsigned{kVkA});
    CHECK_EQ(os::map_virtual_key(os::VK_RETURN, os::MAPVK_VK_TO_VSC), 0x1Cu);
    CHECK_EQ(os::map_virtual_key(os::VK_MENU, os::MAPVK_VK_TO_VSC), 0x38u);
}

WIN32_TEST(clicks_land_at_client_coordinates) {
    ClientWindow window({kRed, 100, 100});
    REQUIRE(bring_to_front(window.hwnd()));
    Held buttons({mouse(os::MOUSEEVENTF_LEFTUP), mouse(os::MOUSEEVENTF_RIGHTUP)});

    os::Point target{300, 200};
    REQUIRE(os::client_to_screen(window.hwnd(), target));
    REQUIRE(os::set_cursor_pos(target.x, target.y));
    CHECK_EQ(os::get_cursor_pos(), std::optional<os::Point>(target));
    CHECK_EQ(os::send_input({mouse(os::MOUSEEVENTF_LEFTDOWN), mouse(os::MOUSEEVENTF_LEFTUP)}), 2u);
    REQUIRE(pump_until([&] { return window.has_received(kLeftDown); }));
    CHECK_EQ(client_point_of(first(window, kLeftDown)->lparam), (os::Point{300, 200}));

    // An absolute move over the virtual desktop, then a right click where the cursor is.
    window.clear_received();
    os::Point aim{700, 500};
    REQUIRE(os::client_to_screen(window.hwnd(), aim));
    int left = os::get_system_metrics(os::SM_XVIRTUALSCREEN);
    int top = os::get_system_metrics(os::SM_YVIRTUALSCREEN);
    int width = os::get_system_metrics(os::SM_CXVIRTUALSCREEN);
    int height = os::get_system_metrics(os::SM_CYVIRTUALSCREEN);
    const std::uint32_t move = os::MOUSEEVENTF_MOVE | os::MOUSEEVENTF_ABSOLUTE | os::MOUSEEVENTF_VIRTUALDESK;
    CHECK_EQ(os::send_input({mouse(move, absolute(aim.x, left, width), absolute(aim.y, top, height))}), 1u);
    pump_for(0.1);
    auto cursor = os::get_cursor_pos();
    REQUIRE(cursor);
    CHECK(std::abs(cursor->x - aim.x) <= 1 && std::abs(cursor->y - aim.y) <= 1);
    os::mouse_event(os::MOUSEEVENTF_RIGHTDOWN, 0, 0, 0, 0);
    os::mouse_event(os::MOUSEEVENTF_RIGHTUP, 0, 0, 0, 0);
    REQUIRE(pump_until([&] { return window.has_received(kRightDown); }));
    os::Point origin{0, 0};
    os::client_to_screen(window.hwnd(), origin);
    CHECK_EQ(client_point_of(first(window, kRightDown)->lparam),
             (os::Point{cursor->x - origin.x, cursor->y - origin.y}));
}
