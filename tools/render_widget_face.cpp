// Draws one small window with every kind of face widget and Thai text, for the documentation.
// Usage: render_widget_face <picture.png>; run it on a display (a virtual X server will do).
#include <QApplication>
#include <QPixmap>
#include <QTimer>
#include <iostream>

#include "qt_face/qt_face.h"

using namespace qt_face;

namespace {

const QString kBackground = "#0A0E16";
const QString kPanel = "#131B2B";

void build(CTk& window) {
    window.title("Vostrani Bot");
    window.geometry("460x440");
    window.configure({.fg_color = kBackground});
    auto* page = new PageScroll(&window, kBackground);
    page->pack({.fill = Fill::both, .expand = true, .padx = 6, .pady = 6});
    PackHost* content = page->content;

    auto* heading = new CTkLabel(content, {.text = "ระบบเก็บของ Kafra", .font = CTkFont("Segoe UI", 18, "bold")});
    heading->pack({.padx = 14, .pady = {10, 0}, .anchor = "w"});
    auto* status = new CTkLabel(content, {.text = "พร้อมทำงาน — ติ๊กจอเกมที่ต้องการแล้วกด START",
                                          .text_color = "#9AA8C2"});
    status->pack({.fill = Fill::x, .padx = 14});

    auto* row = new CTkFrame(content, {.fg_color = kPanel, .corner_radius = 10, .border_width = 1,
                                       .border_color = "#E8B86D"});
    row->pack({.fill = Fill::x, .padx = 14, .pady = 4});
    auto* ticked = new CTkCheckBox(row, {.text = "จอ 1"});
    ticked->select();
    ticked->pack({.side = Side::left, .padx = 10, .pady = 6});
    auto* name = new CTkEntry(row, {.width = 150, .placeholder_text = "ชื่อตัวละคร"});
    name->insert("end", "นักเก็บของ");
    name->pack({.side = Side::left, .padx = 6});
    (new CTkLabel(row, {.text = "1024x768 ✓", .text_color = "#7FD18B", .anchor = "e"}))
        ->pack({.side = Side::right, .padx = 10});

    auto* options = new CTkFrame(content, {.fg_color = kPanel, .corner_radius = 10});
    options->pack({.fill = Fill::x, .padx = 14, .pady = 4});
    auto* auto_battle = new CTkSwitch(options, {.text = "ออโต้หลังเก็บของ"});
    auto_battle->select();
    auto_battle->pack({.side = Side::left, .padx = 10, .pady = 8});
    (new CTkCheckBox(options, {.text = "เช็กลูกศร"}))->pack({.side = Side::left, .padx = 10});
    auto* amount = new CTkEntry(options, {.width = 70, .justify = "center"});
    amount->insert(0, 250);
    amount->pack({.side = Side::right, .padx = 10});

    auto* buttons = new CTkFrame(content);
    buttons->pack({.fill = Fill::x, .padx = 14, .pady = 4});
    (new CTkButton(buttons, {.text = "START", .fg_color = "#E8B86D", .hover_color = "#F0C98A",
                             .text_color = "#1A1208"}))
        ->pack({.side = Side::left, .fill = Fill::x, .expand = true});
    (new CTkButton(buttons, {.text = "เก็บของรอบเดียว"}))->pack({.side = Side::left, .fill = Fill::x, .expand = true});
    (new CTkButton(buttons, {.text = "หยุด", .width = 80}))->pack({.side = Side::right});

    auto* log = new CTkTextbox(content, {.height = 150});
    log->insert("end", "12:00:01  เริ่มรอบเก็บของ จอ 1\n12:00:03  ขั้น: เปิดคลัง Kafra\n"
                       "12:00:09  เก็บของแท็บ 1 แล้ว 24 ชิ้น\n12:00:15  ถอนของแถว 2 จำนวน 250");
    log->configure({.state = "disabled"});
    log->pack({.fill = Fill::both, .expand = true, .padx = 14, .pady = {4, 10}});
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: render_widget_face <picture.png>\n";
        return 2;
    }
    ensure_app();
    CTk window;
    build(window);
    window.show();
    int status = 0;
    // A few turns of the event loop lay the window out and draw it before the picture is taken.
    QTimer::singleShot(500, [&] {
        if (!window.grab().save(QString::fromLocal8Bit(argv[1]))) {
            std::cerr << "cannot write " << argv[1] << "\n";
            status = 1;
        }
        QApplication::quit();
    });
    QApplication::exec();
    return status;
}
