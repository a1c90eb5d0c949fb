// The program's entry point: the platform first (away from Windows, the simulated desktop it works
// on), then the program's whole life in launch.
#include <cstdio>
#include <exception>

#include "app/run/launch.h"
#include "app/window/bot_app.h"
#include "platform_setup.h"

int main() {
    try {
        const std::unique_ptr<app::PlatformSetup> platform = app::set_up_platform();
        app::run::launch(
            [&platform] {
                platform->show();
                return std::make_unique<app::window::BotApp>();
            },
            platform->instance_mutex());
    } catch (const std::exception& error) {
        // The program ends with its reason instead of an abort.
        std::fprintf(stderr, "vostrani-bot: %s\n", error.what());
        return 1;
    }
    return 0;
}
