// Renders docs/main-window.png for a person to look at: the main window on a desktop with two
// simulated clients, after its first scan and a few log lines, drawn offscreen with the Thai
// font, its page shown whole. It runs from a program folder of its own, so the window's settings
// and log stay out of the build's program folder. render_main_window <png path>
#include <QCoreApplication>
#include <QImage>

#include <iostream>

#include "app/palette.h"
#include "app/window/bot_app.h"
#include "own_program_folder.h"
#include "sim/desktop.h"
#include "sim/game_client_window.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: render_main_window <png path>\n";
        return 2;
    }
    app_test::run_in_own_program_folder();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qt_face::ensure_app();
    sim::Desktop desktop;
    sim::DesktopScope scope(desktop);
    desktop.set_virtual_screen({0, 0, 2112, 840});
    sim::add_game_client(desktop, {16, 40});
    sim::add_game_client(desktop, {1072, 40});

    app::window::BotApp window;
    window.panel._select_all_windows();
    window._append("ติ๊กจอ 1 และจอ 2 แล้ว กดเริ่มได้");
    window._set_status("พร้อมเริ่ม", app::palette::teal);
    window.show();
    for (int turn = 0; turn < 40; ++turn) {  // the first scan, the key's line, the page's fit
        QCoreApplication::processEvents();
        desktop.sleep(0.02);
    }
    // as tall as the page needs at this width (the page's own padding above and below)
    const int page_height = window._page->_content_height(window._page->viewport()->width());
    window.resize(460, page_height + 12);
    for (int turn = 0; turn < 5; ++turn) {
        QCoreApplication::processEvents();
        window._page->fit();
    }
    const QImage image = window.grab().toImage();
    if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::cerr << "cannot write " << argv[1] << "\n";
        return 1;
    }
    window.destroy();
    return 0;
}
