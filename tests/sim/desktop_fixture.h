// A desktop made current for one test, and a window content that records what it receives.
#pragma once

#include <vector>

#include <gtest/gtest.h>

#include "sim/desktop.h"

namespace sim_test {

class RecordingContent : public sim::SolidContent {
public:
    explicit RecordingContent(cv::Scalar bgr = cv::Scalar(10, 200, 30)) : SolidContent(bgr) {}
    void on_key(const sim::KeyEvent& e) override { keys.push_back(e); }
    void on_mouse(const sim::MouseEvent& e) override {
        if (e.button != sim::MouseButton::None) clicks.push_back(e);
    }
    void on_message(unsigned message, std::uintptr_t, std::intptr_t lparam) override { messages.push_back({message, lparam}); }
    void advance(double t) override { last_advance = t; }

    std::vector<sim::KeyEvent> keys;
    std::vector<sim::MouseEvent> clicks;
    std::vector<std::pair<unsigned, std::intptr_t>> messages;
    double last_advance = 0;
};

class DesktopTest : public ::testing::Test {
protected:
    sim::Desktop desktop;
    sim::DesktopScope scope{desktop};

    // A visible window whose client area lies at (x, y) with the given size.
    os::Hwnd add(int x, int y, int w, int h, std::shared_ptr<sim::WindowContent> content = nullptr,
                 const std::string& title = "window") {
        sim::WindowSpec spec;
        spec.title = title;
        spec.client = {x, y, x + w, y + h};
        spec.content = std::move(content);
        return desktop.add_window(spec);
    }
};

}  // namespace sim_test
