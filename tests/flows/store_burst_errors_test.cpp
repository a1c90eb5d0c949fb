// An error in the middle of a store burst, while Alt is held: the input driver refusing a click,
// and a game that can no longer be captured. The error reaches the caller, and Alt, the right
// button and the cursor are as they were before the burst.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "flows/store_loop.h"
#include "foundation/errors.h"
#include "os/input.h"
#include "transfer_fixture.h"

namespace flows_test {
namespace {

namespace cfg = foundation::config;

// Does something to the desktop once its clock reaches `when`, outside the desktop's locks.
class AtTime : public sim::WindowContent {
public:
    void paint(cv::Mat& client) override { client.setTo(cv::Scalar(0, 0, 0)); }
    void advance(double monotonic) override { due_ = due_ || (when > 0 && monotonic >= when); }
    std::vector<std::function<void()>> take_due_calls() override {
        if (!due_ || !act) return {};
        return {std::exchange(act, nullptr)};
    }
    double when = 0;
    std::function<void()> act;

private:
    bool due_ = false;
};

class StoreBurstErrors : public TransferTest {
protected:
    // A hidden window whose content acts half a second into the first burst.
    void half_a_second_into_the_burst(std::function<void()> act) {
        auto timer = std::make_shared<AtTime>();
        timer->act = std::move(act);
        sim::WindowSpec spec;
        spec.client = {2500, 1400, 2510, 1410};
        spec.visible = false;
        spec.content = timer;
        desktop.add_window(spec);
        lines.on_line([this, timer](const std::string& line) {
            if (line.rfind("แท็บ 1 เจอของที่ช่อง 1,1", 0) == 0) timer->when = desktop.monotonic() + 0.5;
        });
    }

    void expect_nothing_held_and_the_cursor_back() {
        EXPECT_FALSE(desktop.key_down(os::VK_MENU));
        EXPECT_FALSE(desktop.key_down(os::VK_LMENU));
        EXPECT_FALSE(any_key_held());
        EXPECT_FALSE(desktop.button_down(sim::MouseButton::Right));
        EXPECT_EQ(desktop.cursor(), (os::Point{1500, 900}));
    }

    ScopedSetting<cfg::SharedSetting<cfg::IntList>> tabs{cfg::STORE_TABS, cfg::IntList{0}};
};

TEST_F(StoreBurstErrors, TheDriverRefusingARightClickLeavesAltUp) {
    const auto client = add_client(hard_setup());
    install_driver();
    ScopedSetting driver_input{cfg::INPUT_BACKEND, std::string("interception")};
    constexpr unsigned kRightDown = 0x004;
    int right_downs = 0;
    driver.set_refusal([&right_downs](const sim::DriverStroke& s) {
        return !s.is_key && (s.state & kRightDown) && ++right_downs > 3;
    });
    os::set_cursor_pos(1500, 900);
    EXPECT_THROW(flows::actions::store_inventory_items(window_of(client)), foundation::DriverError);
    EXPECT_EQ(right_presses(), 3);
    expect_nothing_held_and_the_cursor_back();
}

// The game shows nothing (loading, or its device lost) until long after the burst would end.
TEST_F(StoreBurstErrors, AGameThatCannotBeCapturedLeavesAltUp) {
    const auto client = add_client(hard_setup());
    ScopedSetting arrow_check{cfg::STORE_CHECK_AMMO, true};  // a look at the game every third click
    half_a_second_into_the_burst([this, hwnd = client.hwnd] { desktop.fail_captures_until(hwnd, desktop.monotonic() + 600); });
    os::set_cursor_pos(1500, 900);
    EXPECT_THROW(flows::actions::store_inventory_items(window_of(client)), foundation::CaptureError);
    EXPECT_GT(right_presses(), 0);
    expect_nothing_held_and_the_cursor_back();
}

}  // namespace
}  // namespace flows_test
