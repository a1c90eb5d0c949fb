// Windows, z-order, compositing of screen grabs and PrintWindow on the simulated desktop.
#include <opencv2/core.hpp>

#include "desktop_fixture.h"
#include "os/capture.h"
#include "os/window.h"

namespace {

using sim_test::DesktopTest;

cv::Vec3b pixel(const os::Bgra& image, int x, int y) {
    const std::uint8_t* p = &image.bytes[(static_cast<std::size_t>(y) * image.width + x) * 4];
    return {p[0], p[1], p[2]};
}

TEST_F(DesktopTest, ScreenGrabShowsTheWindowOnTopWhereTwoOverlap) {
    auto red = std::make_shared<sim::SolidContent>(cv::Scalar(0, 0, 255));
    auto blue = std::make_shared<sim::SolidContent>(cv::Scalar(255, 0, 0));
    os::Hwnd below = add(100, 100, 200, 200, red);
    os::Hwnd above = add(200, 200, 200, 200, blue);

    auto grab = os::grab_screen({250, 250, 260, 260});
    ASSERT_TRUE(grab);
    EXPECT_EQ(pixel(*grab, 5, 5), cv::Vec3b(255, 0, 0));

    ASSERT_TRUE(os::set_window_pos(below, os::HWND_TOP, 0, 0, 0, 0, os::SWP_NOMOVE | os::SWP_NOSIZE));
    grab = os::grab_screen({250, 250, 260, 260});
    EXPECT_EQ(pixel(*grab, 5, 5), cv::Vec3b(0, 0, 255));

    desktop.minimize(below);
    grab = os::grab_screen({150, 150, 160, 160});
    EXPECT_NE(pixel(*grab, 5, 5), cv::Vec3b(0, 0, 255)) << "a minimised window is not drawn";
    EXPECT_EQ(os::get_top_window(0), below);
    EXPECT_EQ(os::get_window(below, os::GW_HWNDNEXT), above);
}

TEST_F(DesktopTest, PrintWindowDrawsTheWholeWindowEvenWhenCovered) {
    os::Hwnd covered = add(100, 100, 300, 200, std::make_shared<sim::SolidContent>(cv::Scalar(0, 255, 0)));
    add(50, 50, 500, 500);
    auto image = os::print_window(covered, os::PW_RENDERFULLCONTENT);
    ASSERT_TRUE(image);
    auto rect = os::get_window_rect(covered);
    EXPECT_EQ(image->width, rect->width());
    EXPECT_EQ(image->height, rect->height());
    EXPECT_EQ(pixel(*image, 100 - rect->left + 10, 100 - rect->top + 10), cv::Vec3b(0, 255, 0));
}

TEST_F(DesktopTest, PrintWindowFailuresAreScriptable) {
    os::Hwnd h = add(0, 0, 100, 100, std::make_shared<sim::SolidContent>(cv::Scalar(90, 90, 90)));
    desktop.set_print_mode(h, sim::PrintMode::FailsFullContent);
    EXPECT_FALSE(os::print_window(h, os::PW_RENDERFULLCONTENT));
    EXPECT_TRUE(os::print_window(h, 0));
    desktop.set_print_mode(h, sim::PrintMode::Black);
    auto black = os::print_window(h, 0);
    ASSERT_TRUE(black);
    EXPECT_EQ(pixel(*black, 20, 40), cv::Vec3b(0, 0, 0));
    desktop.set_print_mode(h, sim::PrintMode::Fails);
    EXPECT_FALSE(os::print_window(h, 0));
}

TEST_F(DesktopTest, GeometryFollowsTheWindowAndEndsWithIt) {
    os::Hwnd h = add(-1000, 40, 1024, 768);
    auto client = os::get_client_rect(h);
    ASSERT_TRUE(client);
    EXPECT_EQ(*client, (os::Rect{0, 0, 1024, 768}));
    os::Point origin{0, 0};
    ASSERT_TRUE(os::client_to_screen(h, origin));
    EXPECT_EQ(origin, (os::Point{-1000, 40}));
    EXPECT_EQ(os::get_window_rect(h)->top, 40 - 31);

    desktop.minimize(h);
    EXPECT_TRUE(os::is_iconic(h));
    EXPECT_EQ(os::get_client_rect(h)->width(), 0);

    desktop.close_window(h);
    EXPECT_FALSE(os::is_window(h));
    EXPECT_FALSE(os::get_client_rect(h));
    EXPECT_EQ(os::get_last_error(), os::ERROR_INVALID_WINDOW_HANDLE);
}

TEST_F(DesktopTest, EnumerationRunsFromTheTopOfTheZOrder) {
    os::Hwnd first = add(0, 0, 10, 10, nullptr, "first");
    os::Hwnd second = add(0, 0, 10, 10, nullptr, "Vostrani : Zero Global");
    std::vector<os::Hwnd> seen;
    os::enum_windows([&](os::Hwnd h) { seen.push_back(h); return true; });
    EXPECT_EQ(seen, (std::vector<os::Hwnd>{second, first}));
    EXPECT_EQ(os::find_window(std::nullopt, "vostrani : zero global"), second);
    EXPECT_EQ(os::find_window(std::nullopt, "Vostrani"), 0u);
}

}  // namespace
