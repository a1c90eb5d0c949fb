// Arrow check, hotbar item and hotbar presses of each window: saved lookups, current values and
// the entries a save writes.
#include "app/settings/option_parsers.h"
#include "app/settings/settings_panel.h"

namespace app::settings {
namespace {

bool flag_of(const std::map<Hwnd, bool>& flags, Hwnd hwnd) {
    const auto found = flags.find(hwnd);
    return found != flags.end() && found->second;
}

}  // namespace

bool SettingsPanel::_saved_window_ammo(const GameWindow& window) const {
    return saved_on_off(_saved, "store_check_ammo_hwnds", "store_check_ammo_by_index", {window.hwnd, window.index});
}

bool SettingsPanel::_saved_window_use_item(const GameWindow& window) const {
    return saved_on_off(_saved, "use_item_hwnds", "use_item_by_index", {window.hwnd, window.index});
}

int SettingsPanel::_saved_window_item_count(const GameWindow& window) const {
    const json* member = window_member(_saved, "use_item_times_hwnd", "use_item_times_by_index", {window.hwnd, window.index});
    return member ? _parse_use_item_times(*member, 0) : _saved_use_item_times(_saved);
}

bool SettingsPanel::_window_check_ammo(Hwnd hwnd) {
    _ensure_listed_detail(hwnd);
    _cache_current_detail();
    return flag_of(_ammo_flags, hwnd);
}

bool SettingsPanel::_window_use_item_on(Hwnd hwnd) {
    _ensure_listed_detail(hwnd);
    _cache_current_detail();
    return flag_of(_use_flags, hwnd);
}

int SettingsPanel::_window_use_item_times(Hwnd hwnd) {
    if (!_window_use_item_on(hwnd)) return 0;
    const auto found = _item_times.find(hwnd);
    return _parse_use_item_times(json(found != _item_times.end() ? found->second : 0), 0);
}

namespace {

// Handles of the listed rows whose flag is on, and the numbers of those that are known windows.
std::pair<json, json> on_lists(const RowMap<Hwnd, QPointer<qt_face::CTkCheckBox>>& rows,
                               const std::map<Hwnd, bool>& flags, const RowMap<Hwnd, GameWindow>& known) {
    json handles = json::array();
    json numbers = json::array();
    for (const auto& [hwnd, box] : rows) {
        if (!flag_of(flags, hwnd)) continue;
        handles.push_back(hwnd);
        if (const GameWindow* window = known.find(hwnd)) numbers.push_back(window->index);
    }
    return {handles, numbers};
}

}  // namespace

std::pair<json, json> SettingsPanel::_window_ammo_maps() {
    _cache_current_detail();
    return on_lists(_window_checks, _ammo_flags, _known_windows());
}

std::pair<json, json> SettingsPanel::_window_use_item_maps() {
    _cache_current_detail();
    return on_lists(_window_checks, _use_flags, _known_windows());
}

std::pair<json, json> SettingsPanel::_window_item_count_maps() {
    _cache_current_detail();
    const RowMap<Hwnd, GameWindow> known = _known_windows();
    json by_handle = json::object();
    json by_number = json::object();
    for (const auto& [hwnd, box] : _window_checks) {
        const auto found = _item_times.find(hwnd);
        const int count = _parse_use_item_times(json(found != _item_times.end() ? found->second : 0), 0);
        by_handle[std::to_string(hwnd)] = count;
        if (const GameWindow* window = known.find(hwnd)) by_number[std::to_string(window->index)] = count;
    }
    return {by_handle, by_number};
}

}  // namespace app::settings
