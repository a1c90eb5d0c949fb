// The diagnostics, teaching and main window tests' fixture: the process's own data folder emptied
// of what an earlier test left (the program and its templates kept), and a simulated desktop
// (in virtual time unless asked otherwise) whose game clients the program finds, captures and
// clicks through the system's input queue.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "foundation/config.h"
#include "foundation/game_window.h"
#include "sim/desktop.h"
#include "sim/game_client_window.h"
#include "../support/scoped_setting.h"

namespace app_test {

namespace fs = std::filesystem;

// Empties the process's own data folder of what an earlier test of this process left, keeping the
// program and the files shipped beside it; refuses outside a program folder of the run's own.
void empty_own_data_folder();

class DataFolderTest : public ::testing::Test {
protected:
    enum class Clock { virtual_time, real_time };
    // Threaded code (the main window with its run control and hotkeys) needs the real clock.
    explicit DataFolderTest(Clock clock = Clock::virtual_time);

    static fs::path data();
    // The whole file as text; empty when it cannot be read.
    static std::string read_text(const fs::path& path);
    static void write_text(const fs::path& path, const std::string& text);

    // A game client whose client area starts at `origin`; the first one becomes the foreground.
    sim::GameClientWindow client(os::Point origin, const sim::GameClientSetup& setup = {});
    // The game window of a client as the window discovery finds it.
    static foundation::window::GameWindow window_of(const sim::GameClientWindow& client);

    sim::Desktop desktop;
    sim::DesktopScope scope{desktop};
    sim_test::ScopedSetting<foundation::config::Setting<std::string>> backend{foundation::config::INPUT_BACKEND,
                                                                              "sendinput"};
};

}  // namespace app_test
