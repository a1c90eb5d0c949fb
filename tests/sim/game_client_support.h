// Helpers of the simulated client's tests: input fed the way the desktop routes it, setups with
// windows open, and the centre of a rectangle to click.
#pragma once

#include <cctype>
#include <vector>

#include <opencv2/core.hpp>

#include "os/input.h"
#include "sim/game_client.h"

namespace client_test {

// The number pad's first digit key; the others follow it.
inline constexpr unsigned VK_NUMPAD0 = 0x60;

inline cv::Point centre(const cv::Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

inline sim::GameClientSetup with(std::vector<sim::ClientWindow> windows) {
    sim::GameClientSetup s;
    s.open_windows = std::move(windows);
    return s;
}

// Feeds a client input the way the desktop routes it, on a clock of its own.
class Player {
public:
    explicit Player(sim::GameClient& c, bool injected = true) : c_(c), injected_(injected) { c_.advance(t_); }

    void wait(double seconds) { c_.advance(t_ += seconds); }
    void key(unsigned vk, bool down = true) {
        sim::KeyEvent e;
        e.vk = vk;
        e.down = down;
        e.alt_held = alt_;
        e.injected = injected_;
        c_.on_key(e);
    }
    void tap(unsigned vk) {
        key(vk);
        key(vk, false);
    }
    void alt(char letter) {
        key(os::VK_MENU);
        alt_ = true;
        tap(static_cast<unsigned>(std::toupper(letter)));
        alt_ = false;
        key(os::VK_MENU, false);
    }
    void ctrl(char digit) {
        key(os::VK_CONTROL);
        tap(static_cast<unsigned>(digit));
        key(os::VK_CONTROL, false);
    }
    void mouse(sim::MouseButton b, bool down, cv::Point p) {
        c_.on_mouse({b, down, {p.x, p.y}, injected_});
    }
    void click(cv::Point p) {
        mouse(sim::MouseButton::None, false, p);
        mouse(sim::MouseButton::Left, true, p);
        mouse(sim::MouseButton::Left, false, p);
    }
    void alt_right_click(cv::Point p) {
        key(os::VK_MENU);
        mouse(sim::MouseButton::None, false, p);
        mouse(sim::MouseButton::Right, true, p);
        mouse(sim::MouseButton::Right, false, p);
        key(os::VK_MENU, false);
    }
    void drag(cv::Point from, cv::Point to, double hold) {
        mouse(sim::MouseButton::None, false, from);
        mouse(sim::MouseButton::Left, true, from);
        wait(hold);
        for (int k = 1; k <= 10; ++k) {
            mouse(sim::MouseButton::None, false, from + (to - from) * k / 10);
            wait(0.02);
        }
        mouse(sim::MouseButton::Left, false, to);
    }

private:
    sim::GameClient& c_;
    bool injected_;
    bool alt_ = false;
    double t_ = 1000;
};

}  // namespace client_test
