// The count of changes of what the screen shows: it grows with every change, windows' and the
// clients' pictures alike, and while it stays the screen stays the same picture.
#include <functional>

#include <opencv2/core.hpp>

#include "desktop_fixture.h"
#include "os/capture.h"
#include "os/clock.h"
#include "os/input.h"
#include "os/window.h"
#include "sim/game_client_window.h"

namespace {

using sim::ClientWindow;
using sim_test::DesktopTest;

// Looks at the count as a view does, and checks each time that an unchanged count came with an
// unchanged screen.
class ScreenWatch {
public:
    explicit ScreenWatch(sim::Desktop& desktop) : desktop_(desktop) { changed(); }

    // Whether the count moved since the last look.
    bool changed() {
        const std::uint64_t count = desktop_.changes();
        const cv::Mat screen = desktop_.screen();
        const bool moved = count != count_;
        if (!moved) {
            EXPECT_EQ(cv::norm(screen, screen_, cv::NORM_INF), 0) << "the count stayed, the picture did not";
        }
        count_ = count;
        screen_ = screen;
        return moved;
    }

private:
    sim::Desktop& desktop_;
    std::uint64_t count_ = 0;
    cv::Mat screen_;
};

TEST_F(DesktopTest, TheCountGrowsWithEveryChangeOfTheWindowsAndOnlyThen) {
    desktop.use_virtual_time();
    desktop.set_virtual_screen({0, 0, 800, 600});
    const os::Hwnd below = add(50, 50, 200, 150, std::make_shared<sim::SolidContent>(cv::Scalar(0, 0, 255)), "below");
    const os::Hwnd above = add(150, 100, 200, 150, nullptr, "above");
    ScreenWatch watch(desktop);
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"added", [&] { add(400, 300, 100, 100); }},
        {"moved", [&] { desktop.move_window(above, {160, 100, 360, 250}); }},
        {"retitled", [&] { desktop.set_title(above, "renamed"); }},
        {"activated", [&] { desktop.activate(above); }},
        {"raised", [&] { os::set_window_pos(below, os::HWND_TOP, 0, 0, 0, 0, os::SWP_NOMOVE | os::SWP_NOSIZE); }},
        {"blacked out", [&] { desktop.fail_captures_until(below, desktop.monotonic() + 5); }},
        {"back from black", [&] { os::sleep(6); }},
        {"minimised", [&] { desktop.minimize(below); }},
        {"closed", [&] { desktop.close_window(above); }},
        {"screen resized", [&] { desktop.set_virtual_screen({0, 0, 1024, 768}); }},
    };
    for (const auto& [name, change] : changes) {
        change();
        EXPECT_TRUE(watch.changed()) << name;
        // Captures, waits and looks that change nothing leave it.
        os::print_window(below, 0);
        os::grab_screen({0, 0, 300, 300});
        os::sleep(1);
        EXPECT_FALSE(watch.changed()) << "after " << name;
    }
}

class ClientChanges : public sim_test::DesktopTest {
protected:
    void SetUp() override {
        desktop.use_virtual_time();
        desktop.set_virtual_screen({0, 0, 1200, 900});
        sim::GameClientSetup setup;
        setup.lag = 0.3;
        game = sim::add_game_client(desktop, {40, 60}, setup);
        desktop.activate(game.hwnd);
    }
    void capture() { os::print_window(game.hwnd, 0); }
    void alt_e() {
        desktop.hardware_vk(os::VK_MENU, true);
        desktop.hardware_vk('E', true);
        desktop.hardware_vk('E', false);
        desktop.hardware_vk(os::VK_MENU, false);
    }

    sim::GameClientWindow game;
};

TEST_F(ClientChanges, AReactionCountsWhenTheGameShowsIt) {
    ScreenWatch watch(desktop);
    alt_e();
    EXPECT_FALSE(watch.changed()) << "the game has not reacted yet";
    os::sleep(0.3);
    ASSERT_TRUE(game.client->state().is_open(ClientWindow::Inventory));
    EXPECT_TRUE(watch.changed());
    capture();
    EXPECT_FALSE(watch.changed()) << "a still look: every capture the same picture";
    game.client->show_notice("You are overweight.");
    EXPECT_TRUE(watch.changed());
    desktop.hardware_mouse_move(300, 300);
    EXPECT_FALSE(watch.changed()) << "the game draws no cursor";
    sim::Look look = game.client->look();
    look.cursor = true;
    game.client->set_look(look);
    EXPECT_TRUE(watch.changed());
    desktop.hardware_mouse_move(320, 300);
    EXPECT_TRUE(watch.changed()) << "the game's cursor moved";
}

TEST_F(ClientChanges, EveryPictureCountsWhileTheLookMovesAndAFadeGoesOn) {
    sim::Look look;
    look.scene.scroll_per_frame = {5, 3};
    game.client->set_look(look);
    ScreenWatch watch(desktop);
    for (int k = 0; k < 3; ++k) {
        capture();
        EXPECT_TRUE(watch.changed()) << "the view scrolls with every frame";
    }
    look.scene.scroll_per_frame = {0, 0};
    look.drift[ClientWindow::Inventory].fade_frames = 4;
    game.client->set_look(look);
    EXPECT_TRUE(watch.changed());
    EXPECT_FALSE(watch.changed());
    alt_e();
    os::sleep(0.3);
    int fading = 0;
    while (watch.changed() && fading < 10) ++fading;
    EXPECT_EQ(fading, 4) << "the opening, then the three frames still fading";
}

}  // namespace
