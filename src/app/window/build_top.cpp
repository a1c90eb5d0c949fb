// The upper half of the page: the header, the gold rule, the status card, the game-window card and
// the options card, whose editors the settings panel builds into the column handed to it.
#include "app/window/bot_app.h"
#include "app/window/layout.h"
#include "foundation/config.h"

namespace app::window {

using namespace look;

void BotApp::_build() {
    auto* scroller = new PageScroll(this, palette::bg);
    scroller->pack({.fill = Fill::both, .expand = true, .padx = 6, .pady = 6});
    _page = scroller;
    panel._page = scroller;
    PackHost& root = *scroller->content;
    _build_header(root);
    auto* rule = new CTkFrame(&root, {.fg_color = palette::gold, .corner_radius = 1, .height = 2});
    rule->pack({.fill = Fill::x, .pady = {10, 0}});
    _build_status_card(root);
    _build_windows_card(root);
    _build_options_card(root);
    _build_actions(root);
    _build_log_card(root);
}

void BotApp::_build_header(PackHost& root) {
    const QString version = QString::fromStdString(foundation::config::APP_VERSION.get());
    CTkFrame* header = plain(&root);
    header->pack({.fill = Fill::x});
    CTkFrame* top = plain(header);
    top->pack({.fill = Fill::x});
    CTkFrame* titles = plain(top);
    titles->pack({.side = Side::left, .fill = Fill::x, .expand = true});
    label(titles, "VOSTRANI BOT", ui_font(11, "bold"), palette::gold)->pack({});
    CTkFrame* name_row = plain(titles);
    name_row->pack({});
    label(name_row, "Stockwarden", ui_font(20, "bold"), palette::text)->pack({.side = Side::left});
    label(name_row, "  v" + version, ui_font(14, "bold"), palette::gold)->pack({.side = Side::left, .pady = {6, 0}});
    auto* setup = new CTkButton(top, secondary_button("ตั้งค่าเกม", 84, 32, [this] { _show_setup_help(); }));
    setup->pack({.side = Side::right, .padx = {8, 0}, .pady = {8, 0}});
    label(header, "เลือกจอเกม แล้วกดเริ่ม บอทจะเก็บของเข้าคลังตามเวลา", ui_font(12), palette::muted)
        ->pack({.pady = {4, 0}});
}

void BotApp::_build_status_card(PackHost& root) {
    CTkFrame* status = card(root, {12, 0});
    CTkFrame* inner = plain(status);
    inner->pack({.fill = Fill::x, .padx = 14, .pady = {10, 4}});
    // size 16 in the font's default family and weight
    status_dot = label(inner, "●", CTkFont("Segoe UI", 16), palette::muted);
    status_dot->pack({.side = Side::left});
    status_label = label(inner, "พร้อมเริ่ม", ui_font(14, "bold"), palette::text);
    status_label->pack({.side = Side::left, .padx = {8, 0}});
    game_label = label(inner, "กำลังหาเกม…", ui_font(12), palette::muted);
    game_label->pack({.side = Side::right});
    step_label = label(status, "รอเริ่มงาน", ui_font(13), palette::gold, 360);
    step_label->pack({.padx = 14, .pady = {0, 10}});
    panel.game_label = game_label;
    run.step_label = step_label;
}

void BotApp::_build_windows_card(PackHost& root) {
    CTkFrame* windows_card = card(root, {10, 0});
    CTkFrame* w_head = plain(windows_card);
    w_head->pack({.fill = Fill::x, .padx = 14, .pady = {10, 4}});
    label(w_head, "จอเกม", ui_font(13, "bold"), palette::text)->pack({.side = Side::left});
    (new CTkButton(w_head, secondary_button("เลือกทั้งหมด", 90, 26, [this] { panel._select_all_windows(); })))
        ->pack({.side = Side::right});
    (new CTkButton(w_head, gold_button("เตรียมเครื่อง", 96, 26, [this] { panel._capture_templates(); })))
        ->pack({.side = Side::right, .padx = {0, 6}});
    (new CTkButton(w_head, secondary_button("เตรียมน้ำหนัก", 108, 26, [this] { panel._capture_weight_notice(); })))
        ->pack({.side = Side::right, .padx = {0, 6}});
    window_list = new CTkFrame(windows_card, {.fg_color = palette::panel2, .corner_radius = 10});
    window_list->pack({.fill = Fill::x, .padx = 10, .pady = {0, 2}});
    panel.window_list = window_list;
    panel._stabilize_page_scroll();
    label(windows_card,
          "คลิกแถวจอเพื่อตั้งนาที ลูกธนู Ctrl+7 และการถอนของจอนั้น · เปิดคลังกับกระเป๋าแล้วกดเตรียมเครื่อง · "
          "เปิดกล่องน้ำหนักเกินแล้วกดเตรียมน้ำหนัก",
          ui_font(11), palette::muted, 360)
        ->pack({.padx = 14, .pady = {4, 0}});
    size_label = label(windows_card, "ยังไม่เช็คขนาดจอ", ui_font(11), palette::muted, 360);
    size_label->pack({.padx = 14, .pady = {0, 10}});
    panel.size_label = size_label;
}

void BotApp::_build_options_card(PackHost& root) {
    CTkFrame* timer = card(root, {10, 0});
    CTkFrame* t_in = plain(timer);
    t_in->pack({.fill = Fill::x, .padx = 14, .pady = 12});
    round_label = label(t_in, "เวลานับถอยหลังอยู่ที่แต่ละจอ", ui_font(12), palette::muted);
    round_label->pack({});
    run.round_label = round_label;
    label(t_in, "ตั้งค่าของจอที่เลือก นาที ลูกธนู Ctrl+7 และการถอนใช้กับจอนี้เท่านั้น", ui_font(12), palette::muted, 400)
        ->pack({.pady = {8, 0}});
    // From the selected window's hint down to the store tabs.
    panel.build_option_editor(*t_in);
    label(t_in, "ลิงก์ Discord webhook ถ้าเกมขึ้นกล่องข้อความ จะส่งเข้าห้องนี้", ui_font(12), palette::muted)
        ->pack({.pady = {10, 0}});
    CTkFrame* hook_row = plain(t_in);
    hook_row->pack({.fill = Fill::x, .pady = {4, 0}});
    panel.build_webhook_entry(*hook_row);
    test_btn = new CTkButton(hook_row, secondary_button("ทดสอบ", 64, 32, [this] { run._test_discord(); }));
    test_btn->pack({.side = Side::right, .padx = {8, 0}});
}

}  // namespace app::window
