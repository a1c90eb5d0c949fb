// The lower half of the page: the run buttons and the log card, then the build's last steps.
#include "app/window/bot_app.h"
#include "app/window/layout.h"
#include "foundation/config.h"

namespace app::window {

using namespace look;

void BotApp::_build_actions(PackHost& root) {
    CTkFrame* actions = plain(&root);
    actions->pack({.fill = Fill::x, .pady = {10, 0}});
    start_btn = new CTkButton(actions, {.text = app::run::RunControl::_toggle_label(false),
                                        .height = 44,
                                        .font = ui_font(16, "bold"),
                                        .fg_color = palette::start,
                                        .hover_color = palette::start_hover,
                                        .text_color = palette::on_gold,
                                        .corner_radius = 12,
                                        .command = [this] { run.toggle(); }});
    start_btn->pack({.side = Side::left, .fill = Fill::x, .expand = true});
    once_btn = new CTkButton(actions, {.text = "เก็บครั้งเดียว",
                                       .width = 118,
                                       .height = 44,
                                       .font = ui_font(13),
                                       .fg_color = palette::panel2,
                                       .hover_color = palette::line,
                                       .text_color = palette::text,
                                       .corner_radius = 12,
                                       .border_width = 1,
                                       .border_color = palette::line,
                                       .command = [this] { run.run_once(); }});
    once_btn->pack({.side = Side::right, .padx = {8, 0}});
    run.start_btn = start_btn;
}

void BotApp::_build_log_card(PackHost& root) {
    CTkFrame* log_card = card(root, {10, 12});
    CTkFrame* log_head = plain(log_card);
    log_head->pack({.fill = Fill::x, .padx = 12, .pady = {12, 0}});
    label(log_head, "ข้อความทำงาน", ui_font(12, "bold"), palette::muted)->pack({.side = Side::left, .padx = {4, 0}});
    (new CTkButton(log_head, gold_button("เซฟข้อมูลเครื่อง", 120, 28, [this] { _save_snapshot(); })))
        ->pack({.side = Side::right});
    ButtonOptions copy = secondary_button("คัดลอกข้อความ", 110, 28, [this] { _copy_log(); });
    copy.border_width = 1;
    copy.border_color = palette::line;
    (new CTkButton(log_head, copy))->pack({.side = Side::right, .padx = {0, 6}});
    log = new CTkTextbox(log_card, {.height = 140,
                                    .font = CTkFont("Consolas", 12),
                                    .fg_color = palette::panel2,
                                    .text_color = palette::text});
    log->pack({.fill = Fill::x, .padx = 12, .pady = {8, 4}});
    log->configure({.state = "disabled"});
    _bind_log_copy();
    label(log_card, "กดคัดลอกข้อความแล้วแปะมาได้ หรือกดเซฟข้อมูลเครื่อง เพื่อส่งรูปจอมาด้วย", ui_font(11), palette::muted)
        ->pack({.padx = 16, .pady = {0, 10}});
    _append("เวอร์ชัน " + foundation::config::APP_VERSION.get() + " พร้อมแล้ว เปิดเกมแล้วกดเริ่มได้");
    panel._stabilize_page_scroll();
}

}  // namespace app::window
