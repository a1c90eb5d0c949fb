// Window and screen captures through the boundary: PrintWindow's bitmap of the whole window
// with the client's pixels at their place, and the screen grab of what the screen shows.
#include <set>
#include <string>

#include "client_window.h"
#include "fixtures.h"
#include "harness.h"
#include "os/capture.h"
#include "os/window.h"

using namespace win32_test;

namespace {

constexpr Colour kRed{200, 40, 40};
constexpr Colour kGrey{128, 128, 128};

struct Placement {
    os::Rect frame;
    os::Point client;  // the client area's top left on the screen
};

Placement placement_of(const ClientWindow& window) {
    Placement p{os::get_window_rect(window.hwnd()).value_or(os::Rect{}), {0, 0}};
    os::client_to_screen(window.hwnd(), p.client);
    return p;
}

// The client probes of `window` that `image` does not show; `at` is the client's top left in it.
std::vector<std::string> mismatches(const ClientWindow& window, const os::Bgra& image, os::Point at) {
    std::vector<std::string> wrong;
    for (os::Point p : ClientWindow::probe_points()) {
        Colour seen = pixel(image, at.x + p.x, at.y + p.y);
        Colour want = window.expected(p.x, p.y);
        if (seen != want) {
            wrong.push_back("(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") " + describe_colour(seen) +
                            " instead of " + describe_colour(want));
        }
    }
    return wrong;
}

void check_shows(const ClientWindow& window, const os::Bgra& image, os::Point at, const char* what) {
    for (const std::string& wrong : mismatches(window, image, at))
        record_failure(__FILE__, __LINE__, what + (": " + wrong));
}

}  // namespace

WIN32_TEST(print_window_copies_a_window_that_paints_for_printing) {
    ClientWindow window({kRed, 30, 30});
    Placement where = placement_of(window);
    auto image = os::print_window(window.hwnd(), os::PW_RENDERFULLCONTENT);
    REQUIRE(image);
    CHECK_EQ(image->width, where.frame.width());
    CHECK_EQ(image->height, where.frame.height());
    CHECK_EQ(image->bytes.size(), static_cast<std::size_t>(image->width) * image->height * 4);
    os::Point at{where.client.x - where.frame.left, where.client.y - where.frame.top};
    if (!mismatches(window, *image, at).empty() && running_under_wine() && mismatches(window, *image, {0, 0}).empty()) {
        wine_difference("print_window_draws_the_client_at_the_bitmaps_origin",
                        "PrintWindow draws the client area at the bitmap's top left and no frame, where Windows draws "
                        "the whole window with the client at its own place; the picture is checked at the top left");
        return;
    }
    check_shows(window, *image, at, "print_window");
}

WIN32_TEST(print_window_of_a_window_that_does_not_paint_for_printing) {
    WindowOptions options{kRed, 30, 30};
    options.handles_print_client = false;
    ClientWindow window(options);
    Placement where = placement_of(window);
    auto image = os::print_window(window.hwnd(), os::PW_RENDERFULLCONTENT);
    REQUIRE(image);
    CHECK_EQ(image->width, where.frame.width());
    CHECK_EQ(image->height, where.frame.height());
    os::Point at{where.client.x - where.frame.left, where.client.y - where.frame.top};
    std::vector<std::string> wrong = mismatches(window, *image, at);
    if (wrong.empty() || !running_under_wine()) {
        check_shows(window, *image, at, "print_window with full content");
        return;
    }
    wine_difference("print_window_blank_without_wm_printclient",
                    "PrintWindow leaves the client area blank for a window that does not handle WM_PRINTCLIENT, "
                    "where Windows copies what the window shows; the bitmap's size and a blank client are checked");
    std::set<std::uint32_t> colours;
    for (os::Point p : ClientWindow::probe_points()) {
        Colour c = pixel(*image, at.x + p.x, at.y + p.y);
        colours.insert((c.red << 16) | (c.green << 8) | c.blue);
    }
    CHECK_EQ(colours.size(), std::size_t{1});
}

WIN32_TEST(print_window_of_a_closed_window_is_empty) {
    os::Hwnd gone = 0;
    {
        ClientWindow window({kRed});
        gone = window.hwnd();
    }
    CHECK(!os::print_window(gone, os::PW_RENDERFULLCONTENT));
}

WIN32_TEST(screen_grab_shows_what_the_screen_shows) {
    ClientWindow a({kRed, 20, 20});
    ClientWindow b({kGrey, 600, 420});
    REQUIRE(bring_to_front(a.hwnd()));
    pump_for(0.3);
    Placement where = placement_of(a);
    os::Rect client{where.client.x, where.client.y, where.client.x + kClientWidth, where.client.y + kClientHeight};
    auto image = os::grab_screen(client);
    REQUIRE(image);
    CHECK_EQ(image->width, kClientWidth);
    CHECK_EQ(image->height, kClientHeight);
    check_shows(a, *image, {0, 0}, "grab_screen of the top window");

    // Once b lies above a, the part of a's rectangle that b covers shows b.
    REQUIRE(bring_to_front(b.hwnd()));
    pump_for(0.3);
    Placement b_where = placement_of(b);
    auto covered = os::grab_screen(client);
    REQUIRE(covered);
    os::Point inside_b{b_where.client.x + 10 - client.left, b_where.client.y + 10 - client.top};
    CHECK_EQ(describe_colour(pixel(*covered, inside_b.x, inside_b.y)), describe_colour(b.expected(10, 10)));
    CHECK_EQ(describe_colour(pixel(*covered, 0, 0)), describe_colour(a.expected(0, 0)));

    CHECK(!os::grab_screen(os::Rect{10, 10, 10, 50}));
}
