// The program's entry point. Away from Windows it runs on a simulated desktop, shown in a
// window of its own, whose game clients it works on.
#include <QApplication>

#include "desktop_view.h"
#include "qt_host.h"
#include "sim/desktop.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    sim::Desktop desktop;
    sim::DesktopScope scope(desktop);
    desktop.set_host(std::make_shared<app::QtHost>());

    app::DesktopView view(desktop);
    view.show();
    return application.exec();
}
