// The program's entry point: the platform first (away from Windows, the simulated desktop it works
// on), then the program's whole life in launch.
#include <cstdio>
#include <exception>

#include "app/run/launch.h"
#include "foundation/config.h"
#include "platform_setup.h"

namespace {

// The main window's own sources are not part of this build yet: a bare main window holds its
// place, so the program starts, keeps to one copy and closes as it will with the real one.
std::unique_ptr<qt_face::CTk> make_main_window() {
    auto window = std::make_unique<qt_face::CTk>();
    window->title(QString::fromStdString("Vostrani Bot  " + foundation::config::APP_VERSION.get()));
    window->geometry("460x800");
    window->protocol("WM_DELETE_WINDOW", [main_window = window.get()] { main_window->destroy(); });
    return window;
}

}  // namespace

int main() {
    try {
        const std::unique_ptr<app::PlatformSetup> platform = app::set_up_platform();
        app::run::launch(make_main_window);
    } catch (const std::exception& error) {
        // The program ends with its reason instead of an abort.
        std::fprintf(stderr, "vostrani-bot: %s\n", error.what());
        return 1;
    }
    return 0;
}
