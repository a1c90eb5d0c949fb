// A simulated desktop in virtual time with game clients on it, the program's input and capture
// going to it, progress lines captured, screenshots and user templates in the test's own folder,
// and the webhook state emptied.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <opencv2/core.hpp>

#include "foundation/config.h"
#include "foundation/game_window.h"
#include "foundation/progress.h"
#include "input/driver_folders.h"
#include "sim/desktop.h"
#include "sim/game_client_window.h"
#include "sim/simulated_driver.h"
#include "../support/scoped_env.h"
#include "../support/scoped_setting.h"

namespace flows_test {

namespace fs = std::filesystem;

using sim_test::ScopedSetting;
using sim_test::TempFolder;

// Progress lines, kept as they come; `on_line` may act on one (a stop at a chosen moment).
class Lines {
public:
    Lines();
    std::vector<std::string> all() const;
    bool has(const std::string& text) const;
    // Lines that begin with `prefix`, in order.
    std::vector<std::string> starting(const std::string& prefix) const;
    void on_line(std::function<void(const std::string&)> hook);

private:
    struct Shared {
        mutable std::mutex lock;
        std::vector<std::string> lines;
        std::function<void(const std::string&)> hook;
    };
    std::shared_ptr<Shared> shared_;
    foundation::progress::ScopedSink sink_;
};

// A left-button press as the desktop saw it, in screen pixels.
struct Press {
    os::Point at;
    os::Hwnd target = 0;
};

class FlowTest : public ::testing::Test {
public:
    // A default template file as the program reads it.
    static cv::Mat default_template(const std::string& filename);

protected:
    FlowTest();
    ~FlowTest() override;

    // A game client whose client area starts at `origin`; the first one added becomes the
    // foreground window.
    sim::GameClientWindow add_client(const sim::GameClientSetup& setup = {}, os::Point origin = {100, 60});
    // The game window of a client as the window discovery finds it.
    foundation::window::GameWindow window_of(const sim::GameClientWindow& client) const;

    // A user copy of a default template, placed where the template lookup finds it.
    fs::path add_user_template(const std::string& filename, const cv::Mat& image);
    // A user copy of the element's template, blended with noise until the element scores
    // `target` (within 0.003) on `frame`; the score it gets.
    double install_score_band(const std::string& event, const cv::Mat& frame, double target);

    // The simulated driver's library where the program finds the real one.
    void install_driver();

    std::vector<Press> left_presses() const;
    // The screen point of a client point of `client`.
    os::Point on_screen(const sim::GameClientWindow& client, int x, int y) const;
    bool in_client_area(const sim::GameClientWindow& client, os::Point p) const;
    bool any_key_held() const;

    sim::Desktop desktop;
    sim::DesktopScope scope{desktop};
    sim::SimulatedDriver driver;
    sim::DriverScope driver_scope{driver};
    TempFolder temp;
    input::ScopedDriverFolders folders{{temp.path() / "data", temp.path() / "bundle", temp.path() / "bundle"}};
    ScopedSetting<foundation::config::Setting<std::string>> backend{foundation::config::INPUT_BACKEND, "sendinput"};
    ScopedSetting<foundation::config::Setting<std::string>> screenshots{foundation::config::SCREENSHOT_DIR, (temp.path() / "shots").string()};
    Lines lines;

private:
    fs::path previous_cwd_;
};

}  // namespace flows_test
