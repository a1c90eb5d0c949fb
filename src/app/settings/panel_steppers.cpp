// The "-" and "+" buttons beside the option fields: step a value, show it, save.
#include "app/settings/option_parsers.h"
#include "app/settings/settings_panel.h"
#include "app/settings/widget_text.h"

namespace app::settings {

void SettingsPanel::_nudge_minutes(std::optional<Hwnd> hwnd, double delta, const std::string& which) {
    if (!hwnd) return;
    _cache_current_detail();
    std::map<Hwnd, double>& store = which == "min" ? _minute_min : _minute_max;
    const double fallback = _default_interval_minutes();
    const auto held = store.find(*hwnd);
    const double current = _parse_minutes_value(json(held != store.end() ? held->second : fallback), fallback);
    const double sum = current + delta;
    const double updated = _parse_minutes_value(json(sum > 0.1 ? sum : 0.1), current);
    store[*hwnd] = updated;
    if (_withdraw_edit_hwnd == *hwnd) _set_entry(which == "min" ? detail_min : detail_max, qtext(minutes_text(updated)));
    _persist();
    _host._update_window_countdowns();
}

void SettingsPanel::_nudge_window_item_times(std::optional<Hwnd> hwnd, int delta) {
    if (!hwnd) return;
    _cache_current_detail();
    const auto held = _item_times.find(*hwnd);
    const int value = _parse_use_item_times(json((held != _item_times.end() ? held->second : 0) + delta), 0);
    _item_times[*hwnd] = value;
    if (_withdraw_edit_hwnd == *hwnd) _set_entry(detail_item, QString::number(value));
    _persist();
}

void SettingsPanel::_nudge_store_clicks(const std::string& which, int delta) {
    qt_face::CTkEntry* entry = which == "min" ? store_clicks_min : store_clicks_max;
    if (entry == nullptr) return;
    const int value = _parse_clicks(json(entry_text(entry)), 50) + delta;
    entry->delete_(0, "end");
    entry->insert(0, QString::number(_parse_clicks(json(value), 50)));
    _persist();
}

}  // namespace app::settings
