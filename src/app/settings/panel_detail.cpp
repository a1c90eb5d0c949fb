// The per-window option editor and the visit interval: five caches by window handle, seeded once
// from the settings, and the editor as a view of the window under edit's entries.
#include <QScopeGuard>

#include "app/settings/option_parsers.h"
#include "app/settings/settings_panel.h"
#include "app/settings/widget_text.h"

namespace app::settings {

double SettingsPanel::_default_interval_minutes() const { return app::settings::_default_interval_minutes(_saved); }

void SettingsPanel::_seed_window_detail(const GameWindow& window) {
    const Hwnd hwnd = window.hwnd;
    if (!_minute_min.contains(hwnd)) _minute_min[hwnd] = _saved_window_minutes(window, _default_interval_minutes());
    if (!_minute_max.contains(hwnd)) _minute_max[hwnd] = _saved_window_minutes_max(window, _minute_min[hwnd]);
    if (!_ammo_flags.contains(hwnd)) _ammo_flags[hwnd] = _saved_window_ammo(window);
    if (!_use_flags.contains(hwnd)) _use_flags[hwnd] = _saved_window_use_item(window);
    if (!_item_times.contains(hwnd)) _item_times[hwnd] = _saved_window_item_count(window);
}

void SettingsPanel::_ensure_listed_detail(Hwnd hwnd) {
    const RowMap<Hwnd, GameWindow> known = _known_windows();
    if (const GameWindow* window = known.find(hwnd)) {
        _seed_window_detail(*window);
        _seed_withdraw_cache(*window);
    }
}

void SettingsPanel::_cache_current_detail() {
    if (_detail_loading || !_withdraw_edit_hwnd || !detail_min) return;
    const Hwnd hwnd = *_withdraw_edit_hwnd;
    if (_detail_shown_hwnd != hwnd) return;
    const double low = _parse_minutes_value(json(entry_text(detail_min)), _default_interval_minutes());
    _minute_min[hwnd] = low;
    _minute_max[hwnd] = _parse_minutes_value(json(entry_text(detail_max)), low);
    _ammo_flags[hwnd] = detail_ammo && detail_ammo->get() == 1;
    _use_flags[hwnd] = detail_use && detail_use->get() == 1;
    _item_times[hwnd] = _parse_use_item_times(json(entry_text(detail_item)), 0);
}

void SettingsPanel::_write_detail_widgets(Hwnd hwnd) {
    if (!detail_min) return;
    const double fallback = _default_interval_minutes();
    const auto min_found = _minute_min.find(hwnd);
    const double low = min_found != _minute_min.end() ? min_found->second : fallback;
    const auto max_found = _minute_max.find(hwnd);
    const double high = max_found != _minute_max.end() ? max_found->second : low;
    _detail_loading = true;
    const auto done = qScopeGuard([this] { _detail_loading = false; });
    _set_entry(detail_min, qtext(format_minutes_text(json(low))));
    _set_entry(detail_max, qtext(format_minutes_text(json(high))));
    const auto times = _item_times.find(hwnd);
    _set_entry(detail_item, QString::number(times != _item_times.end() ? times->second : 0));
    const auto tick = [](qt_face::CTkCheckBox* box, const std::map<Hwnd, bool>& flags, Hwnd key) {
        if (box == nullptr) return;
        const auto flag = flags.find(key);
        if (flag != flags.end() && flag->second) {
            box->select();
        } else {
            box->deselect();
        }
    };
    tick(detail_ammo, _ammo_flags, hwnd);
    tick(detail_use, _use_flags, hwnd);
    _detail_shown_hwnd = hwnd;
}

double SettingsPanel::_saved_window_minutes(const GameWindow& window, double fallback) const {
    const json* member = window_member(_saved, "window_intervals", "window_intervals_by_index", {window.hwnd, window.index});
    return member ? _parse_minutes_value(*member, fallback) : fallback;
}

double SettingsPanel::_saved_window_minutes_max(const GameWindow& window, double fallback) const {
    const json* member =
        window_member(_saved, "window_intervals_max", "window_intervals_max_by_index", {window.hwnd, window.index});
    return member ? _parse_minutes_value(*member, fallback) : fallback;
}

std::pair<double, double> SettingsPanel::_window_minute_range(Hwnd hwnd) {
    if (!_minute_min.contains(hwnd)) _ensure_listed_detail(hwnd);
    _cache_current_detail();
    const double fallback = _default_interval_minutes();
    const auto min_found = _minute_min.find(hwnd);
    const double low = _parse_minutes_value(json(min_found != _minute_min.end() ? min_found->second : fallback), fallback);
    const auto max_found = _minute_max.find(hwnd);
    const double high = _parse_minutes_value(json(max_found != _minute_max.end() ? max_found->second : low), low);
    return low > high ? std::pair{high, low} : std::pair{low, high};
}

std::string SettingsPanel::_window_range_label(Hwnd hwnd) {
    const auto [low, high] = _window_minute_range(hwnd);
    return minutes_range_text(low, high);
}

std::array<json, 4> SettingsPanel::_window_interval_maps() {
    const RowMap<Hwnd, GameWindow> live = _known_windows();
    std::array<json, 4> maps{json::object(), json::object(), json::object(), json::object()};
    for (const auto& [hwnd, box] : _window_checks) {
        const auto [low, high] = _window_minute_range(hwnd);
        maps[0][std::to_string(hwnd)] = _format_minutes(json(low));
        maps[2][std::to_string(hwnd)] = _format_minutes(json(high));
        if (const GameWindow* window = live.find(hwnd)) {
            maps[1][std::to_string(window->index)] = _format_minutes(json(low));
            maps[3][std::to_string(window->index)] = _format_minutes(json(high));
        }
    }
    return maps;
}

}  // namespace app::settings
