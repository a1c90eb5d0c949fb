// A simulated desktop for the foundation's tests, with game processes and windows made to order.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "foundation/config.h"
#include "sim/desktop.h"
#include "../support/scoped_setting.h"

namespace foundation::testing {

inline constexpr const char* kGameTitle = "Vostrani : Zero Global";

using sim_test::ScopedSetting;

// A desktop made current for the test, in virtual time unless the test needs real threads.
class DesktopTest : public ::testing::Test {
protected:
    explicit DesktopTest(bool virtual_time = true) {
        if (virtual_time) desktop.use_virtual_time();
    }

    std::uint32_t game_process(const std::string& image_path = "C:\\Games\\Vostrani\\Vosexe.exe") {
        return desktop.add_process({image_path});
    }

    // A top-level window whose client area lies at `client` (screen pixels).
    os::Hwnd window(const os::Rect& client, std::uint32_t pid, const std::string& title = kGameTitle) {
        sim::WindowSpec spec;
        spec.title = title;
        spec.pid = pid;
        spec.client = client;
        return desktop.add_window(spec);
    }

    static os::Rect at(int left, int top, int width = 1024, int height = 768) {
        return {left, top, left + width, top + height};
    }

    sim::Desktop desktop;
    sim::DesktopScope scope{desktop};
};

}  // namespace foundation::testing
