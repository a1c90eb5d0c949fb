// The program's entry point. Away from Windows it runs on a simulated desktop, shown in a
// window of its own, whose game clients it works on.
#include <QApplication>

#include "desktop_view.h"
#include "input/modifiers.h"
#include "qt_host.h"
#include "sim/desktop.h"
#include "sim/game_client_window.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    input::install_alt_release_hook();
    sim::Desktop desktop;
    sim::DesktopScope scope(desktop);
    desktop.set_host(std::make_shared<app::QtHost>());
    // Two game clients side by side, as a player with two characters has them.
    desktop.set_virtual_screen({0, 0, 2112, 840});
    sim::add_game_client(desktop, {16, 40});
    sim::add_game_client(desktop, {1072, 40});

    app::DesktopView view(desktop);
    view.show();
    return application.exec();
}
