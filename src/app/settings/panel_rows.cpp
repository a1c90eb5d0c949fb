// The rows of the window list: thrown away and built again from each scan whose handles differ,
// keeping ticks, typed names and the editors' values of the windows that stay.
#include "app/settings/settings_panel.h"
#include "app/palette.h"
#include "app/settings/option_parsers.h"
#include "app/settings/silence.h"
#include "app/settings/widget_text.h"
#include "foundation/progress.h"

namespace app::settings {

using namespace qt_face;

void SettingsPanel::_rebuild_window_list(const WindowList& windows) {
    _cache_current_withdraw();
    _cache_current_detail();
    std::map<Hwnd, bool> remembered;
    for (const auto& [hwnd, box] : _window_checks) remembered[hwnd] = box && box->get() == 1;
    std::map<Hwnd, std::string> remembered_names;
    for (const auto& [hwnd, entry] : _window_names) remembered_names[hwnd] = _clean_window_name(entry_text(entry));
    const SavedTicks saved = _gather_saved_ticks(windows);

    _release_rows();
    if (window_list) {
        for (Packable* child : window_list->winfo_children()) child->destroy();
    }
    _window_checks.clear();
    _window_countdowns.clear();
    _window_names.clear();
    _window_rows.clear();

    if (windows.empty()) {
        if (window_list) {
            auto* empty = new CTkLabel(window_list, {.text = "ยังไม่เจอจอเกม", .font = CTkFont("Segoe UI", 12),
                                                     .text_color = palette::muted});
            empty->pack({.padx = 6, .pady = 6, .anchor = "w"});
        }
        _hwnds.clear();
        _refresh_withdraw_window_picker({});
        _later_idle([this] { _refresh_window_list_scroll(); });
        return;
    }

    WindowList shown;
    for (const GameWindow& window : windows) {
        try {
            window.client_size();
        } catch (const std::exception& error) {
            foundation::progress::line("ข้ามจอ hwnd=" + std::to_string(window.hwnd) + " อ่านขนาดไม่ได้ — " + error.what());
            continue;
        }
        shown.push_back(window);
        _seed_window_detail(window);
        _build_row(window, _saved_window_checked(window, remembered, saved), remembered_names);
    }
    _hwnds.clear();
    for (const GameWindow& window : shown) _hwnds.push_back(window.hwnd);
    _refresh_withdraw_window_picker(shown);
    _later_idle([this] { _refresh_window_list_scroll(); });
    if (_host.running()) _host._arm_missing_window_timers();
}

void SettingsPanel::_build_row(const GameWindow& window, bool ticked,
                               const std::map<Hwnd, std::string>& remembered_names) {
    const Hwnd hwnd = window.hwnd;
    auto* card = new CTkFrame(window_list, {.fg_color = palette::panel, .corner_radius = 10, .border_width = 1,
                                            .border_color = palette::line});
    card->pack({.fill = Fill::x, .padx = 6, .pady = 3});
    auto* head = new CTkFrame(card, {.fg_color = "transparent"});
    head->pack({.fill = Fill::x, .padx = 8, .pady = 4});
    auto* box = new CTkCheckBox(head, {.text = "จอ " + QString::number(window.index),
                                       .font = CTkFont("Segoe UI", 13, "bold"),
                                       .text_color = palette::text,
                                       .fg_color = palette::teal,
                                       .width = 72,
                                       .hover_color = palette::gold});
    box->pack({.side = Side::left});

    const std::string hint = _window_place_hint(window);
    auto* name_entry = new CTkEntry(head, {.height = 28,
                                           .font = CTkFont("Segoe UI", 12),
                                           .fg_color = palette::panel2,
                                           .border_color = palette::line,
                                           .text_color = palette::text,
                                           .placeholder_text = hint.empty() ? QString("ชื่อจอ") : qtext(hint)});
    const std::string saved_name = _saved_window_name(window, &remembered_names);
    if (!saved_name.empty()) name_entry->insert(0, qtext(saved_name));
    name_entry->setMinimumWidth(72);
    name_entry->pack({.side = Side::left, .fill = Fill::x, .expand = true, .padx = {8, 6}});
    name_entry->bind("<FocusIn>", [this, hwnd] { _select_withdraw_window(hwnd); });
    name_entry->bind("<FocusOut>", [this, hwnd] { _rename_window(hwnd); });
    name_entry->bind("<Return>", [this, hwnd] { _rename_window(hwnd); });

    auto* count = new CTkLabel(head, {.text = qtext(_window_range_label(hwnd)),
                                      .font = CTkFont("Consolas", 12, "bold"),
                                      .text_color = palette::gold,
                                      .anchor = "e"});
    count->pack({.side = Side::left, .padx = {0, 6}});
    auto* find = new CTkButton(head, {.text = "หาจอ",
                                      .width = 52,
                                      .height = 28,
                                      .fg_color = palette::panel2,
                                      .hover_color = palette::line,
                                      .text_color = palette::text,
                                      .command = [this, window] { _focus_listed_window(window); }});
    find->pack({.side = Side::right});

    if (ticked) box->select();
    box->configure({.command = [this, hwnd] { _on_window_check(hwnd); }});
    _arm_row_select(*card, hwnd);
    _arm_row_select(*head, hwnd);
    _arm_row_select(*count, hwnd);

    _window_checks.put(hwnd, box);
    _window_countdowns.put(hwnd, count);
    _window_names.put(hwnd, name_entry);
    _window_rows.put(hwnd, card);
}

// Silences every widget of the old rows before any of them goes: destroying a name entry that has
// the focus ends its editing and hands the focus to the next entry, which would otherwise rename,
// choose a window and save in the middle of the rebuild.
void SettingsPanel::_release_rows() {
    for (const auto& [hwnd, card] : _window_rows)
        if (card) silence(*card);
}

SavedTicks SettingsPanel::_gather_saved_ticks(const WindowList& windows) const {
    SavedTicks saved;
    const json* hwnds = saved_list(_saved, "selected_hwnds");
    const json* indexes = saved_list(_saved, "selected_indexes");
    auto key = _saved.find("selected_hwnds");
    saved.key_present = key != _saved.end() && (key->is_array() || key->is_null());
    const auto gather = [](const json* list, std::set<std::int64_t>& into) {
        if (list == nullptr) return;
        for (const json& item : *list)
            if (const std::optional<std::int64_t> number = to_int(item)) into.insert(*number);
    };
    gather(hwnds, saved.hwnds);
    gather(indexes, saved.indexes);
    std::set<std::int64_t> current;
    for (const GameWindow& window : windows) current.insert(static_cast<std::int64_t>(window.hwnd));
    for (const std::int64_t hwnd : saved.hwnds)
        if (current.contains(hwnd)) saved.hwnd_still_there = true;
    // Written in step by every save: the i-th number belongs to the i-th handle.
    if (hwnds != nullptr && indexes != nullptr && hwnds->size() == indexes->size()) {
        for (std::size_t i = 0; i < hwnds->size(); ++i) {
            const std::optional<std::int64_t> hwnd = to_int((*hwnds)[i]);
            const std::optional<std::int64_t> number = to_int((*indexes)[i]);
            if (hwnd && number && !current.contains(*hwnd)) saved.restarted.insert(*number);
        }
    }
    return saved;
}

void SettingsPanel::_refresh_window_list_scroll() { _stabilize_page_scroll(); }

void SettingsPanel::_stabilize_page_scroll() {
    if (_page) _page->bind_wheel();
}

}  // namespace app::settings
