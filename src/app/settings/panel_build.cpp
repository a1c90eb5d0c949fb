// The widgets the panel owns: the option editor block of the options card, the withdraw rows, the
// store options and the webhook entry, in the main window's look. Building saves nothing: boxes are
// ticked before their commands are attached, and ticking runs no command.
#include "app/palette.h"
#include "app/ui_font.h"
#include "app/settings/option_parsers.h"
#include "app/settings/settings_panel.h"
#include "app/settings/widget_text.h"
#include "app/settings/withdraw_values.h"

namespace app::settings {

using namespace qt_face;

namespace {

CTkLabel* muted_label(QWidget* parent, const QString& text) {
    return new CTkLabel(parent, {.text = text, .font = ui_font(12), .text_color = palette::muted});
}

CTkFrame* plain_row(QWidget* parent) {
    auto* row = new CTkFrame(parent, {.fg_color = "transparent"});
    row->pack({.fill = Fill::x, .pady = {8, 0}});
    return row;
}

// A muted note over a row of its own, as the store options stand.
CTkFrame* noted_row(PackHost& column, const QString& note) {
    auto* label = new CTkLabel(&column, {.text = note, .font = ui_font(12), .text_color = palette::muted, .wraplength = 340});
    label->pack({.pady = {12, 0}});
    auto* row = new CTkFrame(&column, {.fg_color = "transparent"});
    row->pack({.fill = Fill::x, .pady = {6, 0}});
    return row;
}

CheckBoxOptions option_box(const QString& text) {
    return {.text = text,
            .font = ui_font(12),
            .text_color = palette::text,
            .fg_color = palette::gold,
            .hover_color = palette::gold_dim,
            .checkmark_color = palette::on_gold};
}

}  // namespace

CTkEntry* SettingsPanel::_pack_stepper(PackHost& parent, const QString& value, Callback minus, Callback plus, int width,
                                       int height) {
    auto* box = new CTkFrame(&parent, {.fg_color = "transparent"});
    box->pack({.side = Side::left, .padx = {6, 0}});
    const auto button = [&](const QString& text, Callback command) {
        auto* step = new CTkButton(box, {.text = text,
                                         .width = 26,
                                         .height = height,
                                         .font = ui_font(14, "bold"),
                                         .fg_color = palette::panel2,
                                         .hover_color = palette::line,
                                         .text_color = palette::gold,
                                         .command = std::move(command)});
        step->pack({.side = Side::left});
    };
    button("-", std::move(minus));
    auto* entry = new CTkEntry(box, {.width = width,
                                     .height = height,
                                     .font = ui_font(13, "bold"),
                                     .justify = "center",
                                     .fg_color = palette::panel2,
                                     .border_color = palette::gold_dim,
                                     .text_color = palette::gold});
    entry->insert(0, value);
    entry->pack({.side = Side::left, .padx = 4});
    entry->bind("<FocusOut>", [this] { _persist(); });
    entry->bind("<Return>", [this] { _persist(); });
    button("+", std::move(plus));
    return entry;
}

void SettingsPanel::build_option_editor(PackHost& column) {
    withdraw_window_hint = new CTkLabel(&column, {.text = "ยังไม่เจอจอเกม จะใช้ค่านี้เป็นค่าเริ่มเมื่อเจอจอ",
                                                  .font = ui_font(12),
                                                  .text_color = palette::gold,
                                                  .wraplength = 340,
                                                  .anchor = "w"});
    withdraw_window_hint->pack({.pady = {6, 0}, .anchor = "w"});

    CTkFrame* flag_row = plain_row(&column);
    _own_widgets.emplace_back(flag_row);
    detail_ammo = new CTkCheckBox(flag_row, option_box("เช็คลูกธนู"));
    detail_ammo->configure({.command = [this] { _persist(); }});
    detail_ammo->pack({.side = Side::left});
    detail_use = new CTkCheckBox(flag_row, option_box("ใช้ Ctrl+7"));
    detail_use->configure({.command = [this] { _persist(); }});
    detail_use->pack({.side = Side::left, .padx = {12, 0}});
    // The buttons read the window under edit when they are clicked.
    detail_item = _pack_stepper(
        *flag_row, "0", [this] { _nudge_window_item_times(_withdraw_edit_hwnd, -1); },
        [this] { _nudge_window_item_times(_withdraw_edit_hwnd, 1); });
    muted_label(flag_row, "ครั้ง")->pack({.side = Side::left, .padx = {8, 0}});

    CTkFrame* minute_row = plain_row(&column);
    _own_widgets.emplace_back(minute_row);
    muted_label(minute_row, "ทุก")->pack({.side = Side::left});
    detail_min = _pack_stepper(
        *minute_row, "30", [this] { _nudge_minutes(_withdraw_edit_hwnd, -1, "min"); },
        [this] { _nudge_minutes(_withdraw_edit_hwnd, 1, "min"); });
    muted_label(minute_row, "ถึง")->pack({.side = Side::left, .padx = {8, 0}});
    detail_max = _pack_stepper(
        *minute_row, "30", [this] { _nudge_minutes(_withdraw_edit_hwnd, -1, "max"); },
        [this] { _nudge_minutes(_withdraw_edit_hwnd, 1, "max"); });
    muted_label(minute_row, "นาที")->pack({.side = Side::left, .padx = {8, 0}});

    _build_withdraw_rows(column);
    _build_store_options(column);
}

void SettingsPanel::_build_withdraw_rows(PackHost& column) {
    const int rows = _slot_count();
    std::set<int> ticked;
    auto saved_rows = _saved.find("withdraw_slots");
    const json saved_slots = saved_rows == _saved.end() ? json::array({1}) : *saved_rows;
    if (saved_slots.is_array()) {
        for (const json& item : saved_slots) {
            const std::optional<std::int64_t> row = whole_decimal(item);
            const bool digits_only = item.is_number_integer() || (item.is_string() && !item.get<std::string>().starts_with('-'));
            if (row && digits_only && *row >= 1 && *row <= rows) ticked.insert(static_cast<int>(*row));
        }
    }
    const int fallback = withdraw_amount_default(_saved);
    const std::map<int, int> amounts = _saved_slot_amounts(_saved, fallback, rows);
    withdraw_slot_boxes.clear();
    withdraw_slot_amounts.clear();
    for (int i = 0; i < rows; ++i) {
        auto* slot_row = new CTkFrame(&column, {.fg_color = "transparent"});
        slot_row->pack({.fill = Fill::x, .pady = {6, 0}});
        _own_widgets.emplace_back(slot_row);
        CheckBoxOptions box_options = option_box("ช่อง " + QString::number(i + 1));
        box_options.width = 78;
        box_options.border_color = palette::line;
        auto* box = new CTkCheckBox(slot_row, box_options);
        box->pack({.side = Side::left});
        auto* amount = new CTkEntry(slot_row, {.width = 72,
                                               .height = 30,
                                               .font = ui_font(14, "bold"),
                                               .justify = "center",
                                               .fg_color = palette::panel2,
                                               .border_color = palette::gold_dim,
                                               .text_color = palette::gold});
        const auto held = amounts.find(i);
        amount->insert(0, QString::number(held != amounts.end() ? held->second : fallback));
        amount->pack({.side = Side::left, .padx = {8, 6}});
        amount->bind("<FocusOut>", [this] { _persist(); });
        amount->bind("<Return>", [this] { _persist(); });
        muted_label(slot_row, "ชิ้น")->pack({.side = Side::left});
        withdraw_slot_boxes.emplace_back(box);
        withdraw_slot_amounts.emplace_back(amount);
        if (ticked.contains(i + 1)) box->select();
        box->configure({.command = [this] { _persist(); }});
    }
}

void SettingsPanel::_build_store_options(PackHost& column) {
    auto_battle = new CTkSwitch(&column, {.text = "เปิด Auto Battle หลังเก็บของ",
                                          .font = ui_font(12),
                                          .text_color = palette::text,
                                          .command = [this] { _persist(); }});
    if (saved_enable_auto_battle(_saved)) auto_battle->select();
    auto_battle->pack({.pady = {10, 0}});
    _own_widgets.emplace_back(auto_battle);

    CTkFrame* click_row = noted_row(column, "จำนวนคลิกตอนเก็บของ สุ่มในช่วงนี้ แต่ละแท็บไม่เท่ากัน");
    _own_widgets.emplace_back(click_row);
    const auto [low, high] = _saved_store_click_range(_saved);
    muted_label(click_row, "จาก")->pack({.side = Side::left});
    store_clicks_min = _pack_stepper(
        *click_row, QString::number(low), [this] { _nudge_store_clicks("min", -5); },
        [this] { _nudge_store_clicks("min", 5); });
    muted_label(click_row, "ถึง")->pack({.side = Side::left, .padx = {8, 0}});
    store_clicks_max = _pack_stepper(
        *click_row, QString::number(high), [this] { _nudge_store_clicks("max", -5); },
        [this] { _nudge_store_clicks("max", 5); });
    muted_label(click_row, "ครั้ง")->pack({.side = Side::left, .padx = {8, 0}});

    CTkFrame* tab_row = noted_row(column, "เก็บของเข้าคลังจากแท็บที่ติ๊ก แท็บบนสุดคือแท็บ 1");
    _own_widgets.emplace_back(tab_row);
    const std::set<int> tabs = _saved_store_tabs(_saved);
    store_tab_boxes.clear();
    for (int tab = 0; tab < 4; ++tab) {
        CheckBoxOptions tab_options = option_box("แท็บ " + QString::number(tab + 1));
        tab_options.command = [this] { _persist(); };
        tab_options.width = 72;
        auto* box = new CTkCheckBox(tab_row, tab_options);
        if (tabs.contains(tab)) box->select();
        box->pack({.side = Side::left, .padx = {0, 8}});
        store_tab_boxes.emplace_back(box);
    }
}

void SettingsPanel::build_webhook_entry(PackHost& row) {
    discord_hook = new CTkEntry(&row, {.height = 32,
                                       .font = ui_font(11),
                                       .fg_color = palette::panel2,
                                       .border_color = palette::line,
                                       .text_color = palette::text,
                                       .placeholder_text = "https://discord.com/api/webhooks/..."});
    const std::string saved = saved_webhook(_saved);
    if (!saved.empty()) discord_hook->insert(0, qtext(saved));
    discord_hook->pack({.side = Side::left, .fill = Fill::x, .expand = true});
    discord_hook->bind("<FocusOut>", [this] { _persist(); });
    _own_widgets.emplace_back(discord_hook);
}

}  // namespace app::settings
