// What a simulated window shows in its client area and how it reacts to input.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <opencv2/core.hpp>

#include "os/types.h"

namespace sim {

struct KeyEvent {
    unsigned vk = 0;          // the virtual key the window receives (generic VK_MENU, not VK_LMENU)
    unsigned scan = 0;
    bool extended = false;
    bool down = true;
    bool repeat = false;       // a key-down while the key was already down
    bool alt_held = false;     // Alt was down: the window receives WM_SYSKEYDOWN
    char32_t character = 0;    // set for KEYEVENTF_UNICODE input, vk is then 0
    bool injected = true;      // false for input from the hardware (or the input driver)
    bool elevated_sender = false;  // injected by a program with administrator rights
};

enum class MouseButton { None, Left, Right };

struct MouseEvent {
    MouseButton button = MouseButton::None;  // None: a move
    bool down = false;
    os::Point client;          // client coordinates of the cursor
    bool injected = true;
    bool elevated_sender = false;
};

class WindowContent {
public:
    virtual ~WindowContent() = default;
    // Draws the whole client area into `client`, a BGR image of the client size.
    virtual void paint(cv::Mat& client) = 0;
    // Grows whenever the next paint may draw another picture than the last; the same count, the
    // same picture.
    virtual std::uint64_t changes() const { return 0; }
    virtual void on_key(const KeyEvent&) {}
    virtual void on_mouse(const MouseEvent&) {}
    // A posted window message, such as WM_INPUTLANGCHANGEREQUEST.
    virtual void on_message(unsigned /*message*/, std::uintptr_t /*wparam*/, std::intptr_t /*lparam*/) {}
    // Time has come to `monotonic` seconds; the content lets its pending reactions happen.
    virtual void advance(double /*monotonic*/) {}
    // Calls the content wants made outside every lock; the desktop makes them at its next wait.
    virtual std::vector<std::function<void()>> take_due_calls() { return {}; }
};

// A client area of one colour: the content of plain windows in tests.
class SolidContent : public WindowContent {
public:
    explicit SolidContent(cv::Scalar bgr) : colour_(bgr) {}
    void paint(cv::Mat& client) override { client.setTo(colour_); }

private:
    cv::Scalar colour_;
};

}  // namespace sim
