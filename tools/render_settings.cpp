// Renders docs/settings.png for a person to look at: the game-window list with three simulated
// clients (one named in Thai, one under edit, one at the wrong size) and the option editor,
// drawn offscreen. render_settings <png path>
#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>

#include <iostream>

#include "panel_window.h"
#include "sim/desktop.h"
#include "sim/game_client_window.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: render_settings <png path>\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qt_face::ensure_app();
    QTemporaryDir data;
    sim::Desktop desktop;
    sim::DesktopScope scope(desktop);
    desktop.use_virtual_time();
    sim::add_game_client(desktop, {16, 40});
    const sim::GameClientWindow farm = sim::add_game_client(desktop, {1072, 40});
    const sim::GameClientWindow wide = sim::add_game_client(desktop, {2128, 40});
    desktop.move_window(wide.hwnd, {2128, 40, 3408, 760});

    const std::filesystem::path settings = data.filePath("ui_settings.json").toStdString();
    {
        app_test::PanelWindow ui(settings);
        ui.start();
        (*ui.panel->_window_names.find(farm.hwnd))->insert(0, QString::fromUtf8("ฟาร์มทองคำ"));
        ui.panel->_select_withdraw_window(farm.hwnd);
        ui.panel->withdraw_slot_boxes[2]->select();
        ui.window->resize(460, 1150);
        ui.window->show();
        QCoreApplication::processEvents();
        // as tall as the page needs at this width (the page's own padding above and below)
        ui.window->resize(460, ui.page->_content_height(ui.page->viewport()->width()) + 12);
        for (int turn = 0; turn < 5; ++turn) {
            QCoreApplication::processEvents();
            ui.page->fit();
        }
        const QImage image = ui.window->grab().toImage();
        if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
            std::cerr << "cannot write " << argv[1] << "\n";
            return 1;
        }
    }
    return 0;
}
