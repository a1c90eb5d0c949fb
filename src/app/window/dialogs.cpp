// The two dialogs of the main window: the window-modal alert, and the one setup-help checklist
// whose button stays below its scrolling steps.
#include <QLayout>
#include <QTimer>
#include <algorithm>
#include <array>
#include <utility>

#include "app/window/bot_app.h"
#include "app/window/layout.h"

namespace app::window {

using namespace look;

namespace {

// Title and body of each step, shown as written.
constexpr std::array<std::pair<const char*, const char*>, 11> kSetupSteps{{
    {"1. เปิดเกมเป็นหน้าต่าง", "อย่าเปิดเต็มจอ เปิดเกมเป็นหน้าต่างให้เห็นบนจอ"},
    {"2. ตั้งความละเอียดเกมเป็น 1024 × 768", "เข้า Game Options แล้วเลือก 1024x768 จอในบอทต้องขึ้นว่า พร้อม"},
    {"3. สเกล Windows ต้องเป็น 100%",
     "ไป Settings แล้ว Display แล้ว Scale เลือก 100% ถ้าเป็น 125% หรือ 150% บอทคลิกไม่ตรง"},
    {"4. ปุ่มเปิดคลังตั้งเป็น Ctrl + 8", "ในเกมตั้งปุ่มเปิดคลังเป็น Ctrl+8 บอทจะกด Ctrl+8 ให้เอง"},
    {"5. ปุ่มเปิดกระเป๋าตั้งเป็น Alt + E", "อย่าใช้ปุ่ม I บอทเปิดกระเป๋าด้วย Alt+E เท่านั้น"},
    {"6. อย่าเปิดช่องแชทตอนบอททำงาน", "อย่ากด Enter ค้างไว้ ถ้าแชทเปิด บอทจะพิมพ์ลงแชทแทนการเปิดคลัง"},
    {"7. ปุ่ม Auto Battle ตั้งเป็น Alt + K",
     "บอทจะกดปิดก่อนเปิดคลัง แล้วเปิดกลับหลังเก็บของ ถ้าตั้งจำนวนใช้ไอเทมไว้ จะกด Ctrl+7 หลังปิด Auto Battle"},
    {"8. วางคลังกับกระเป๋าแบบที่เกมเปิดมา",
     "กระเป๋าอยู่ซ้าย คลังอยู่กลางจอ อย่าลากไปไกล หลังเก็บของ บอทจะลากของจากคลังมาใส่กระเป๋า"},
    {"9. กด F9 เพื่อเริ่มหรือหยุด", "กด F9 ได้แม้กำลังเล่นเกม เหมือนกดปุ่มเริ่มหรือหยุดในโปรแกรม"},
    {"10. วางลิงก์ Discord webhook ถ้าอยากได้แจ้งเตือน",
     "ใน Discord ไปห้องที่อยากได้ข้อความ แล้วสร้าง Webhook คัดลอกลิงก์มาวางในบอท อย่าวางลิงก์ห้องธรรมดา ต้องเป็น webhook"},
    {"11. กดเตรียมเครื่องครั้งแรก",
     "เปิดคลังกับกระเป๋าไว้ ติ๊กจอเกม แล้วกดเตรียมเครื่อง บอทจะจำรูปคลัง กระเป๋า และแถบน้ำหนักในกระเป๋า "
     "กล่องน้ำหนักเกินกดปุ่มเตรียมน้ำหนักแยก ตอนกล่องนั้นเปิดอยู่"},
}};

ButtonOptions start_coloured(const QString& text, int height, Callback command) {
    return {.text = text,
            .height = height,
            .fg_color = palette::start,
            .hover_color = palette::start_hover,
            .text_color = palette::on_gold,
            .command = std::move(command)};
}

// Widens the window for a word that cannot wrap (a folder path) and lengthens it for every line
// its text takes at that width; never below its own size.
void grow_to_content(QWidget& window) {
    // the layouts still hold the sizes measured while everything was hidden
    for (QWidget* inside : window.findChildren<QWidget*>()) inside->updateGeometry();
    QLayout* layout = window.layout();
    layout->activate();
    const int width = std::max(window.width(), layout->minimumSize().width());
    window.resize(width, std::max(window.height(), window.heightForWidth(width)));
}

}  // namespace

void BotApp::_show_alert(const std::string& title, const std::string& message, bool ok) {
    auto* alert = new CTkToplevel(this);
    const QString heading = QString::fromStdString(title);
    alert->title(heading);
    alert->geometry("360x210");
    alert->minsize(320, 180);
    alert->configure({.fg_color = palette::bg});
    alert->transient(this);
    alert->grab_set();
    alert->focus();
    alert->lift();
    auto* body = new CTkFrame(alert, {.fg_color = palette::panel, .corner_radius = 16});
    body->pack({.fill = Fill::both, .expand = true, .padx = 16, .pady = 16});
    label(body, heading, ui_font(16, "bold"), ok ? palette::green : palette::red)->pack({.padx = 16, .pady = {14, 6}});
    label(body, QString::fromStdString(message), ui_font(13), palette::text, 300)->pack({.padx = 16, .pady = {0, 12}});
    (new CTkButton(body, start_coloured("ตกลง", 36, [alert] { alert->destroy(); })))
        ->pack({.fill = Fill::x, .padx = 16, .pady = {0, 14}});
    // measured once shown, since a layout gives hidden widgets no room
    QTimer::singleShot(0, alert, [alert] { grow_to_content(*alert); });
}

void BotApp::_show_setup_help() {
    if (_help_win && _help_win->winfo_exists()) {
        _help_win->focus();
        _help_win->lift();
        return;
    }
    auto* help = new CTkToplevel(this);
    _help_win = help;
    help->title("ตั้งค่าเกมก่อนใช้");
    help->geometry("400x560");
    help->minsize(380, 480);
    help->configure({.fg_color = palette::bg});
    help->transient(this);
    auto* page = new PageScroll(help, palette::panel);
    page->pack({.fill = Fill::both, .expand = true, .padx = 16, .pady = 16});
    QWidget* content = page->content;
    label(content, "ตั้งค่าเกมก่อนใช้บอท", ui_font(16, "bold"), palette::gold)->pack({.padx = 12, .pady = {12, 4}});
    label(content, "ทำตามนี้ก่อน บอทถึงจะเปิดคลัง เก็บของ และปิด-เปิด Auto Battle ได้", ui_font(12), palette::muted, 340)
        ->pack({.padx = 12, .pady = {0, 10}});
    for (const auto& [step, body] : kSetupSteps) {
        label(content, step, ui_font(13, "bold"), palette::text)->pack({.padx = 12, .pady = {8, 0}});
        label(content, body, ui_font(12), palette::muted, 340)->pack({.padx = 12});
    }
    (new CTkButton(help, start_coloured("เข้าใจแล้ว", 40, [help] { help->destroy(); })))
        ->pack({.fill = Fill::x, .padx = 16, .pady = {0, 16}});
}

}  // namespace app::window
