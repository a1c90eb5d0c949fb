// The panel's life and its one writer: reading the settings at start, and the save that writes
// every option to the file, pushes it into the configuration table and shows the values in use.
#include <QScopeGuard>

#include <algorithm>
#include <cstdint>

#include "app/settings/option_parsers.h"
#include "app/settings/settings_file.h"
#include "app/settings/settings_panel.h"
#include "app/settings/silence.h"
#include "app/settings/widget_text.h"
#include "app/settings/withdraw_values.h"
#include "foundation/file_io.h"

namespace app::settings {
namespace {

const char* const kDamagedLine = "ไฟล์ตั้งค่าเสีย เก็บไว้เป็น ui_settings.json.bad แล้วใช้ค่าเริ่มต้น";
const char* const kDamagedNotKeptLine =
    "ไฟล์ตั้งค่าเสีย เก็บไว้เป็น ui_settings.json.bad ไม่ได้ ใช้ค่าเริ่มต้น และการบันทึกครั้งถัดไปจะเขียนทับไฟล์นี้";
const char* const kSaveFailed = "บันทึกการตั้งค่าไม่สำเร็จ — ";

// The saved value of a per-window key while no row is listed: an object or a list, else empty.
json saved_copy(const json& saved, const char* key, bool list) {
    const json* value = list ? saved_list(saved, key) : saved_object(saved, key);
    if (value != nullptr) return *value;
    return list ? json::array() : json::object();
}

json int_list(const std::vector<int>& rows, int offset) {
    json list = json::array();
    for (const int row : rows) list.push_back(row + offset);
    return list;
}

}  // namespace

SettingsPanel::SettingsPanel(SettingsHost& host, std::filesystem::path settings_path)
    : _host(host), _settings_path(std::move(settings_path)) {
    _saved = _load_settings();
}

SettingsPanel::~SettingsPanel() {
    _release_rows();
    for (const QPointer<QWidget>& widget : _own_widgets)
        if (widget) silence(*widget);
}

void SettingsPanel::_later(int ms, std::function<void()> work) {
    _host.after(ms, [alive = std::weak_ptr<char>(_lifetime), work = std::move(work)] {
        if (alive.lock()) work();
    });
}

void SettingsPanel::_later_idle(std::function<void()> work) {
    _host.after_idle([alive = std::weak_ptr<char>(_lifetime), work = std::move(work)] {
        if (alive.lock()) work();
    });
}

json SettingsPanel::_load_settings() {
    LoadedSettings loaded = read_settings_file(_settings_path);
    // The log does not exist yet while the window is built; the line waits for the first turn.
    if (loaded.damage != SettingsDamage::none)
        _later_idle([this, kept = loaded.damage == SettingsDamage::kept_aside] {
            _host._append(kept ? kDamagedLine : kDamagedNotKeptLine);
        });
    return std::move(loaded.data);
}

void SettingsPanel::_save_settings(const json& data) { write_settings_file(_settings_path, data); }

void SettingsPanel::_persist() {
    if (_withdraw_loading || _detail_loading) return;
    const double minutes = _default_interval_minutes();
    const std::string hook = qtext(discord_hook ? entry_text(discord_hook) : saved_webhook(_saved)).trimmed().toStdString();
    const std::vector<int> chosen_rows = _withdraw_slots();
    const std::map<int, int> amounts = _withdraw_amounts();
    _host.set_webhook(hook);
    _cache_current_withdraw();
    _cache_current_detail();
    if (!_host.busy()) {
        _apply_withdraw_config();
        _apply_store_config();
    }

    std::array<json, 4> intervals;
    std::pair<json, json> ammo, use_item, counts, names;
    std::array<json, 4> withdraw;
    json ticked_hwnds = json::array();
    json ticked_indexes = json::array();
    if (!_window_checks.empty()) {
        intervals = _window_interval_maps();
        ammo = _window_ammo_maps();
        use_item = _window_use_item_maps();
        counts = _window_item_count_maps();
        withdraw = _window_withdraw_maps();
        names = _window_name_maps();
        for (const auto& [hwnd, box] : _window_checks) {
            if (!box || !box->get()) continue;
            ticked_hwnds.push_back(hwnd);
            if (const GameWindow* window = _withdraw_windows.find(hwnd)) ticked_indexes.push_back(window->index);
        }
    } else {
        intervals = {saved_copy(_saved, "window_intervals", false), saved_copy(_saved, "window_intervals_by_index", false),
                     saved_copy(_saved, "window_intervals_max", false),
                     saved_copy(_saved, "window_intervals_max_by_index", false)};
        ammo = {saved_copy(_saved, "store_check_ammo_hwnds", true), saved_copy(_saved, "store_check_ammo_by_index", true)};
        use_item = {saved_copy(_saved, "use_item_hwnds", true), saved_copy(_saved, "use_item_by_index", true)};
        counts = {saved_copy(_saved, "use_item_times_hwnd", false), saved_copy(_saved, "use_item_times_by_index", false)};
        withdraw = {saved_copy(_saved, "withdraw_slots_hwnd", false), saved_copy(_saved, "withdraw_slots_by_index", false),
                    saved_copy(_saved, "withdraw_amounts_hwnd", false),
                    saved_copy(_saved, "withdraw_amounts_by_index", false)};
        names = {saved_copy(_saved, "window_names", false), saved_copy(_saved, "window_names_by_index", false)};
        ticked_hwnds = saved_copy(_saved, "selected_hwnds", true);
        ticked_indexes = saved_copy(_saved, "selected_indexes", true);
    }
    const auto [low, high] = _store_click_range();

    int first_amount = 100;
    if (!chosen_rows.empty()) {
        auto found = amounts.find(chosen_rows.front());
        if (found != amounts.end()) first_amount = found->second;
    }
    json amounts_by_row = json::object();
    for (const auto& [row, amount] : amounts) amounts_by_row[std::to_string(row + 1)] = amount;

    json members = json::object();
    members["interval_minutes"] = minutes;
    members["enable_auto_battle"] = auto_battle ? auto_battle->get() == 1 : saved_enable_auto_battle(_saved);
    members["store_clicks"] = high;
    members["store_clicks_min"] = low;
    members["store_clicks_max"] = high;
    members["store_tabs"] = int_list(_store_tabs(), 1);
    members["use_item_times"] =
        counts.first.empty() ? _saved_use_item_times(_saved) : _parse_use_item_times(counts.first.begin().value(), 0);
    members["use_item_times_hwnd"] = counts.first;
    members["use_item_times_by_index"] = counts.second;
    members["store_check_ammo_hwnds"] = ammo.first;
    members["store_check_ammo_by_index"] = ammo.second;
    members["use_item_hwnds"] = use_item.first;
    members["use_item_by_index"] = use_item.second;
    members["withdraw_amount"] = first_amount;
    members["withdraw_slots"] = int_list(chosen_rows, 1);
    members["withdraw_amounts"] = amounts_by_row;
    members["withdraw_slots_hwnd"] = withdraw[0];
    members["withdraw_slots_by_index"] = withdraw[1];
    members["withdraw_amounts_hwnd"] = withdraw[2];
    members["withdraw_amounts_by_index"] = withdraw[3];
    members["discord_webhook"] = hook;
    members["selected_hwnds"] = ticked_hwnds;
    members["selected_indexes"] = ticked_indexes;
    members["window_intervals"] = intervals[0];
    members["window_intervals_by_index"] = intervals[1];
    members["window_intervals_max"] = intervals[2];
    members["window_intervals_max_by_index"] = intervals[3];
    members["window_names"] = names.first;
    members["window_names_by_index"] = names.second;
    _save_members(members);

    if (store_clicks_min) _set_entry(store_clicks_min, QString::number(low));
    if (store_clicks_max) _set_entry(store_clicks_max, QString::number(high));
    if (_withdraw_edit_hwnd) _write_back_fields(*_withdraw_edit_hwnd, intervals[0], intervals[2], counts.first);
    _host._update_window_countdowns();
}

// Writes the members; on success they become the saved settings and the by-number withdraw cache
// follows them. A failure leaves both as the file holds them and is logged once per run of failures.
void SettingsPanel::_save_members(const json& members) {
    try {
        _save_settings(members);
    } catch (const std::exception& error) {
        if (!_save_failing) _host._append(kSaveFailed + std::string(error.what()));
        _save_failing = true;
        return;
    }
    _save_failing = false;
    for (const auto& [key, value] : members.items()) _saved[key] = value;
    const json& rows_by_number = members["withdraw_slots_by_index"];
    const json& amounts_by_number = members["withdraw_amounts_by_index"];
    const int fallback = members["withdraw_amount"].get<int>();
    for (const auto& [key, rows] : rows_by_number.items()) {
        if (key.empty() || !std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
        const std::optional<std::int64_t> number = to_int(json(key));
        if (!number || *number > INT32_MAX) continue;
        auto amounts = amounts_by_number.find(key);
        const json amounts_value = amounts == amounts_by_number.end() ? json::object() : *amounts;
        _withdraw_index_cache[static_cast<int>(*number)] = {_parse_withdraw_slots_list(rows),
                                                           _parse_withdraw_amounts_map(amounts_value, fallback)};
    }
}

// Shows the shown window's minutes and presses as they were just saved.
void SettingsPanel::_write_back_fields(Hwnd shown, const json& least, const json& most, const json& counts) {
    if (!detail_min) return;
    _detail_loading = true;
    const auto done = qScopeGuard([this] { _detail_loading = false; });
    const std::string key = std::to_string(shown);
    const auto minute_field = [&](const json& saved_map, qt_face::CTkEntry* entry) {
        auto member = saved_map.find(key);
        const std::string text = member != saved_map.end() ? format_minutes_text(*member)
                                                           : format_minutes_text(json(entry_text(entry)));
        _set_entry(entry, qtext(text));
    };
    minute_field(least, detail_min);
    minute_field(most, detail_max);
    auto count = counts.find(key);
    const int presses = count != counts.end() ? _parse_use_item_times(*count, 0)
                                              : _parse_use_item_times(json(entry_text(detail_item)), 0);
    _set_entry(detail_item, QString::number(presses));
}

}  // namespace app::settings
