// Dragging on the system queue: interpolation, holds and the release on every way out.
#include "foundation/errors.h"
#include "input/drag.h"
#include "input_fixture.h"

namespace input_test {
namespace {

using sim::InputSource;

class Drag : public InputTest {
protected:
    ScopedBackend backend{"sendinput"};

    std::vector<int> cursor_xs() const {
        std::vector<int> xs;
        for (const auto& entry : events(InputSource::Cursor)) xs.push_back(entry.cursor.x);
        return xs;
    }
    std::vector<sim::InputLogEntry> buttons() const {
        std::vector<sim::InputLogEntry> found;
        for (const auto& entry : events(InputSource::SendInput))
            if (entry.button == sim::MouseButton::Left) found.push_back(entry);
        return found;
    }
};

TEST_F(Drag, StepsRoundTowardMinusInfinity) {
    struct Case {
        int from;
        int to;
        std::vector<int> visits;
    };
    for (const Case& c : {Case{0, 100, {0, 33, 66, 100}}, Case{100, 0, {100, 66, 33, 0}}, Case{50, 50, {50, 50, 50, 50}}}) {
        desktop.clear_logs();
        input::drag_screen(c.from, 500, c.to, 500, 3);
        EXPECT_EQ(cursor_xs(), c.visits) << c.from << " to " << c.to;
        const auto press = buttons();
        ASSERT_EQ(press.size(), 2u);
        EXPECT_EQ(press[0].flags, 0xC002u);
        EXPECT_EQ(press[1].flags, 0xC004u);
        EXPECT_FALSE(desktop.button_down(sim::MouseButton::Left));
    }
}

TEST_F(Drag, FloorsAndNoSteps) {
    input::drag_screen(10, 10, 90, 10, 0, 0, 0);
    EXPECT_EQ(cursor_xs(), std::vector<int>{10});
    auto press = buttons();
    ASSERT_EQ(press.size(), 2u);
    EXPECT_NEAR(press[1].time - press[0].time, 0.06 + 0.08, 1e-9);

    desktop.clear_logs();
    input::drag_screen(10, 10, 90, 10, 2, 0, 0);
    const auto moves = events(InputSource::Cursor);
    press = buttons();
    EXPECT_NEAR(press[0].time - moves[0].time, 0.06, 1e-9);
    EXPECT_NEAR(moves[1].time - press[0].time, 0.06, 1e-9);
    EXPECT_NEAR(moves[2].time - moves[1].time, 0.01, 1e-9);
    EXPECT_NEAR(press[1].time - moves[2].time, 0.01 + 0.08, 1e-9);
}

TEST_F(Drag, TheItemDragDrawsItsPaceOncePerDrag) {
    for (int i = 0; i < 30; ++i) {
        desktop.clear_logs();
        input::drag_item(100, 100, 400, 300);
        const auto moves = events(InputSource::Cursor);
        const auto press = buttons();
        const auto steps = static_cast<int>(moves.size()) - 1;
        EXPECT_GE(steps, 17);
        EXPECT_LE(steps, 26);
        EXPECT_GE(moves[1].time - press[0].time, 0.26 - 1e-9);
        EXPECT_LE(moves[1].time - press[0].time, 0.38 + 1e-9);
        const double step = moves[2].time - moves[1].time;
        EXPECT_GE(step, 0.016 - 1e-9);
        EXPECT_LE(step, 0.034 + 1e-9);
        EXPECT_NEAR(moves.back().time - moves[moves.size() - 2].time, step, 1e-9);
        EXPECT_EQ(moves.back().cursor, (os::Point{400, 300}));
    }
}

// Calls `pressed` when the left button goes down on it.
class PressWatcher : public sim::SolidContent {
public:
    explicit PressWatcher(std::function<void()> pressed) : SolidContent({90, 90, 90}), pressed_(std::move(pressed)) {}
    void on_mouse(const sim::MouseEvent& event) override {
        if (event.button == sim::MouseButton::Left && event.down) pressed_();
    }

private:
    std::function<void()> pressed_;
};

TEST_F(Drag, AStepThatFailsStillReleasesTheButton) {
    // The driver comes up once the button is down and refuses the first step's move.
    ScopedBackend driver_when_it_comes("auto");
    driver.set_refusal([](const sim::DriverStroke& stroke) { return !stroke.is_key; });
    sim::WindowSpec spec;
    spec.client = {0, 0, 800, 600};
    spec.content = std::make_shared<PressWatcher>([this] { install_library(); });
    desktop.add_window(spec);

    EXPECT_THROW(input::drag_screen(100, 100, 300, 100, 3), foundation::DriverError);
    const auto press = buttons();
    ASSERT_EQ(press.size(), 2u);
    EXPECT_EQ(press[1].flags, 0xC004u);
    EXPECT_FALSE(desktop.button_down(sim::MouseButton::Left));
}

TEST_F(Drag, OnTheDriverTheWholeDragIsTheDrivers) {
    install_library();
    ScopedBackend driver_backend("auto");
    input::drag_screen(0, 0, 30, 30, 3);
    EXPECT_TRUE(buttons().empty());
    const auto strokes = mouse_strokes();
    ASSERT_EQ(strokes.size(), 6u);
    EXPECT_EQ(strokes[1].state, 1u);
    EXPECT_EQ(strokes.back().state, 2u);
    EXPECT_EQ(desktop.cursor(), (os::Point{30, 30}));
}

}  // namespace
}  // namespace input_test
