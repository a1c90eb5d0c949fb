// Screen points to absolute input coordinates, and the three ways of DPI awareness.
#include "foundation/coordinates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop_fixture.h"

namespace foundation::window {
namespace {

class Coordinates : public testing::DesktopTest {};

TEST_F(Coordinates, MapsOntoTheAbsoluteRangeRoundingHalfToEven) {
    desktop.set_virtual_screen({0, 0, 1920, 1080});
    struct Case {
        int x, y, ax, ay;
    };
    const Case cases[] = {
        {960, 540, 32768, 32768},  // 32767.5 goes to the even neighbour, here also the upper one
        {64, 0, 2184, 0},          // 2184.5 goes to the even neighbour, the lower one
        {1, 0, 34, 0},       {3, 0, 102, 0},       {1919, 0, 65501, 0}, {1920, 1080, 65535, 65535},
        {-5, -1, 0, 0},      {2000, 5000, 65535, 65535},
    };
    for (const Case& c : cases)
        EXPECT_EQ(screen_to_absolute(c.x, c.y), (AbsolutePoint{c.ax, c.ay})) << c.x << "," << c.y;
}

TEST_F(Coordinates, AMonitorLeftOfThePrimaryShiftsTheOrigin) {
    desktop.set_virtual_screen({-1920, 0, 1920, 1080});  // left, top, right, bottom
    EXPECT_EQ(virtual_screen().left, -1920);
    EXPECT_EQ(virtual_screen().width, 3840);
    EXPECT_EQ(screen_to_absolute(0, 0).x, 32768);
    EXPECT_EQ(screen_to_absolute(-1920, 0).x, 0);
}

TEST_F(Coordinates, AnEmptyDesktopStillConverts) {
    desktop.set_virtual_screen({0, 0, 0, 0});
    const VirtualScreen screen = virtual_screen();
    EXPECT_EQ(screen.width, 1);
    EXPECT_EQ(screen.height, 1);
    EXPECT_EQ(screen_to_absolute(5, -5), (AbsolutePoint{65535, 0}));
}

TEST_F(Coordinates, DpiAwarenessTakesTheFirstFunctionThatExists) {
    struct Case {
        bool context, shcore;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {true, true, {"SetProcessDpiAwarenessContext"}},
        {false, true, {"SetProcessDpiAwareness"}},
        {false, false, {"SetProcessDPIAware"}},
    };
    for (const Case& c : cases) {
        sim::Desktop fresh;
        sim::DesktopScope in(fresh);
        fresh.set_dpi_functions(c.context, c.shcore);
        enable_dpi_awareness();
        enable_dpi_awareness();  // refused the second time: still no fall-through
        std::vector<std::string> twice = c.calls;
        twice.insert(twice.end(), c.calls.begin(), c.calls.end());
        EXPECT_EQ(fresh.dpi_calls(), twice);
    }
}

}  // namespace
}  // namespace foundation::window
