// A window whose captures fail until a set time: PrintWindow fails and its client area shows black
// on the screen, then both show it again.
#include <gtest/gtest.h>

#include <algorithm>

#include "desktop_fixture.h"
#include "os/capture.h"

namespace sim_test {
namespace {

class CaptureFailure : public DesktopTest {};

TEST_F(CaptureFailure, UntilTheSetTime) {
    desktop.use_virtual_time();
    const os::Hwnd hwnd = add(100, 100, 64, 48, std::make_shared<sim::SolidContent>(cv::Scalar(10, 200, 30)));
    desktop.fail_captures_until(hwnd, desktop.monotonic() + 1.0);

    EXPECT_FALSE(os::print_window(hwnd, 0));
    const auto blank = os::grab_screen({100, 100, 164, 148});
    ASSERT_TRUE(blank);
    EXPECT_TRUE(std::all_of(blank->bytes.begin(), blank->bytes.end(), [](std::uint8_t b) { return b == 0 || b == 255; }));
    EXPECT_EQ(blank->bytes[0], 0);

    desktop.sleep(1.0);
    const auto printed = os::print_window(hwnd, 0);
    ASSERT_TRUE(printed);
    const auto shown = os::grab_screen({100, 100, 164, 148});
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->bytes[0], 10);
    EXPECT_EQ(shown->bytes[1], 200);
}

}  // namespace
}  // namespace sim_test
