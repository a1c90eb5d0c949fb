// Top-level windows through the boundary: enumeration, titles and classes, rectangles, owners and
// styles, minimising, z-order and posted messages.
#include <algorithm>
#include <vector>

#include "client_window.h"
#include "fixtures.h"
#include "harness.h"
#include "os/foreground.h"
#include "os/process.h"
#include "os/window.h"

using namespace win32_test;

namespace {

constexpr Colour kRed{200, 40, 40};
constexpr Colour kGrey{128, 128, 128};
constexpr unsigned kAppMessage = 0x8000 + 7;     // WM_APP + 7
constexpr long kVisibleStyle = 0x10000000;       // WS_VISIBLE
constexpr std::uint32_t kInvalidParameter = 87;  // ERROR_INVALID_PARAMETER

// GetTopWindow and GW_HWNDNEXT from the top: whether `upper` comes before `lower`.
bool above(os::Hwnd upper, os::Hwnd lower) {
    for (os::Hwnd h = os::get_top_window(0); h != 0; h = os::get_window(h, os::GW_HWNDNEXT)) {
        if (h == upper) return true;
        if (h == lower) return false;
    }
    return false;
}

}  // namespace

WIN32_TEST(windows_enumerated_with_titles_and_classes) {
    ClientWindow a({kRed, 20, 20});
    ClientWindow b({kGrey, 500, 300});
    ClientWindow thai({kGrey, 60, 60, "จอเกม Vostrani"});
    REQUIRE(a.hwnd() && b.hwnd() && thai.hwnd());

    std::vector<os::Hwnd> seen;
    CHECK(os::enum_windows([&](os::Hwnd h) {
        seen.push_back(h);
        return true;
    }));
    CHECK_EQ(std::count(seen.begin(), seen.end(), a.hwnd()), 1);
    CHECK_EQ(std::count(seen.begin(), seen.end(), b.hwnd()), 1);
    int visits = 0;
    CHECK(!os::enum_windows([&](os::Hwnd) { return ++visits < 2; }));
    CHECK_EQ(visits, 2);

    CHECK_EQ(os::get_window_text(a.hwnd()), std::string(kGameTitle));
    CHECK_EQ(os::get_class_name(a.hwnd()), std::string(kClientClass));
    CHECK_EQ(os::get_window_text(thai.hwnd()), std::string("จอเกม Vostrani"));
    CHECK_EQ(os::find_window(std::nullopt, std::string("จอเกม Vostrani")), thai.hwnd());
    os::Hwnd by_class = os::find_window(std::string(kClientClass), std::string(kGameTitle));
    CHECK(by_class == a.hwnd() || by_class == b.hwnd());
    CHECK_EQ(os::find_window(std::nullopt, std::string("no window has this title")), os::Hwnd{0});

    std::uint32_t pid = 0;
    CHECK_EQ(os::get_window_thread_process_id(a.hwnd(), &pid), os::get_current_thread_id());
    CHECK_EQ(pid, os::get_current_process_id());
    CHECK(os::is_window(a.hwnd()));
    CHECK(os::is_window_visible(a.hwnd()));
    CHECK(os::get_window_long(a.hwnd(), os::GWL_STYLE) & kVisibleStyle);
}

WIN32_TEST(closed_window_fails_like_windows) {
    os::Hwnd gone = 0;
    {
        ClientWindow window({kRed});
        gone = window.hwnd();
    }
    REQUIRE(gone != 0);
    CHECK(!os::is_window(gone));
    CHECK(!os::is_window_visible(gone));
    CHECK_EQ(os::get_window_text(gone), std::string());
    CHECK_EQ(os::get_class_name(gone), std::string());
    std::uint32_t class_error = os::get_last_error();
    if (class_error == kInvalidParameter && running_under_wine()) {
        wine_difference("get_class_name_of_closed_window_error",
                        "GetClassNameW of a closed window fails with ERROR_INVALID_PARAMETER where Windows reports "
                        "ERROR_INVALID_WINDOW_HANDLE; the failure itself is checked");
    } else {
        CHECK_EQ(class_error, os::ERROR_INVALID_WINDOW_HANDLE);
    }
    std::uint32_t pid = 99;
    CHECK_EQ(os::get_window_thread_process_id(gone, &pid), 0u);
    CHECK_EQ(pid, 0u);
    CHECK(!os::get_client_rect(gone));
    CHECK(!os::get_window_rect(gone));
    os::Point point{1, 2};
    CHECK(!os::client_to_screen(gone, point));
    CHECK_EQ(point, (os::Point{1, 2}));
    CHECK(!os::post_message(gone, kAppMessage, 0, 0));
    CHECK_EQ(os::get_last_error(), os::ERROR_INVALID_WINDOW_HANDLE);
}

WIN32_TEST(client_and_window_rectangles_follow_moves) {
    ClientWindow window({kRed, 120, 90});
    os::Hwnd h = window.hwnd();
    CHECK_EQ(os::get_client_rect(h), (std::optional<os::Rect>(os::Rect{0, 0, kClientWidth, kClientHeight})));
    auto frame = os::get_window_rect(h);
    REQUIRE(frame);
    CHECK_EQ(frame->left, 120);
    CHECK_EQ(frame->top, 90);
    os::Point origin{0, 0};
    REQUIRE(os::client_to_screen(h, origin));
    CHECK(origin.x >= frame->left && origin.y > frame->top);  // under the caption
    CHECK(origin.x + kClientWidth <= frame->right && origin.y + kClientHeight <= frame->bottom);

    REQUIRE(os::set_window_pos(h, os::HWND_TOP, 300, 200, 0, 0, os::SWP_NOSIZE | os::SWP_NOACTIVATE));
    auto moved = os::get_window_rect(h);
    REQUIRE(moved);
    CHECK_EQ(*moved, (os::Rect{300, 200, 300 + frame->width(), 200 + frame->height()}));
    os::Point moved_origin{0, 0};
    os::client_to_screen(h, moved_origin);
    CHECK_EQ(moved_origin, (os::Point{origin.x + 180, origin.y + 110}));

    REQUIRE(os::set_window_pos(h, os::HWND_TOP, 0, 0, frame->width() - 200, frame->height() - 100,
                               os::SWP_NOMOVE | os::SWP_NOACTIVATE));
    CHECK_EQ(os::get_client_rect(h),
             (std::optional<os::Rect>(os::Rect{0, 0, kClientWidth - 200, kClientHeight - 100})));
}

WIN32_TEST(owned_and_tool_windows_show_their_owner_and_style) {
    ClientWindow owner({kRed});
    WindowOptions tool{kGrey, 80, 80};
    tool.tool_window = true;
    tool.owner = owner.hwnd();
    ClientWindow owned(tool);
    CHECK_EQ(os::get_window(owned.hwnd(), os::GW_OWNER), owner.hwnd());
    CHECK_EQ(os::get_window(owner.hwnd(), os::GW_OWNER), os::Hwnd{0});
    CHECK(os::get_window_long(owned.hwnd(), os::GWL_EXSTYLE) & os::WS_EX_TOOLWINDOW);
    CHECK(!(os::get_window_long(owner.hwnd(), os::GWL_EXSTYLE) & os::WS_EX_TOOLWINDOW));
}

WIN32_TEST(minimised_window_has_no_client_area_until_restored) {
    ClientWindow window({kRed});
    os::Hwnd h = window.hwnd();
    CHECK(!os::is_iconic(h));
    CHECK(os::show_window(h, os::SW_MINIMIZE));  // it was visible
    pump_for(0.3);
    CHECK(os::is_iconic(h));
    auto minimised = os::get_client_rect(h);
    REQUIRE(minimised);
    CHECK_EQ(minimised->width() * minimised->height(), 0);
    os::show_window(h, os::SW_RESTORE);
    pump_for(0.3);
    CHECK(!os::is_iconic(h));
    CHECK_EQ(os::get_client_rect(h), (std::optional<os::Rect>(os::Rect{0, 0, kClientWidth, kClientHeight})));
}

WIN32_TEST(z_order_walk_follows_raising) {
    ClientWindow a({kRed, 20, 20});
    ClientWindow b({kGrey, 500, 300});
    const unsigned raise = os::SWP_NOMOVE | os::SWP_NOSIZE | os::SWP_SHOWWINDOW;
    REQUIRE(os::set_window_pos(a.hwnd(), os::HWND_TOP, 0, 0, 0, 0, raise));
    pump_for(0.1);
    CHECK(above(a.hwnd(), b.hwnd()));
    REQUIRE(os::set_window_pos(b.hwnd(), os::HWND_TOP, 0, 0, 0, 0, raise));
    pump_for(0.1);
    CHECK(above(b.hwnd(), a.hwnd()));
    CHECK(os::bring_window_to_top(a.hwnd()));
    pump_for(0.1);
    CHECK(above(a.hwnd(), b.hwnd()));
}

WIN32_TEST(posted_messages_reach_the_window) {
    ClientWindow window({kRed});
    REQUIRE(os::post_message(window.hwnd(), kAppMessage, 11, -3));
    REQUIRE(pump_until([&] { return window.has_received(kAppMessage); }));
    const Received& got = window.received().back();
    CHECK_EQ(got.wparam, std::uintptr_t{11});
    CHECK_EQ(got.lparam, std::intptr_t{-3});
}
