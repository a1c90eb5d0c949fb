// The window under edit: which listed window both editors show, the switch from one window to
// another, following the list after a rebuild, and the withdraw rows of each known window.
#include "app/settings/settings_panel.h"
#include "app/settings/widget_text.h"

namespace app::settings {

void SettingsPanel::_select_withdraw_window(Hwnd hwnd) {
    if (_withdraw_edit_hwnd == hwnd) {
        _refresh_withdraw_picker_styles();
        return;
    }
    _cache_current_withdraw();
    _cache_current_detail();
    const GameWindow* listed = _withdraw_windows.find(hwnd);
    if (listed == nullptr) return;
    const GameWindow window = *listed;
    _seed_withdraw_cache(window);
    _seed_window_detail(window);
    const withdraw_entry choice = _withdraw_config_for(window);
    _withdraw_edit_hwnd = hwnd;
    _write_withdraw_widgets(choice.rows, choice.amounts);
    _write_detail_widgets(hwnd);
    _refresh_withdraw_picker_styles();
    _update_withdraw_hint();
    _persist();
}

void SettingsPanel::_refresh_withdraw_window_picker(const WindowList& windows) {
    _cache_current_withdraw();
    _cache_current_detail();
    _remap_withdraw_cache(windows);
    RowMap<Hwnd, GameWindow> listed;
    for (const GameWindow& window : windows) listed.put(window.hwnd, window);
    _withdraw_windows = listed;
    if (windows.empty()) {
        _withdraw_edit_hwnd.reset();
        _update_withdraw_hint();
        _highlight_window_rows();
        return;
    }
    for (const GameWindow& window : windows) {
        _seed_withdraw_cache(window);
        _seed_window_detail(window);
    }
    if (!_withdraw_edit_hwnd || !_withdraw_windows.contains(*_withdraw_edit_hwnd)) {
        const GameWindow& first = windows.front();
        const withdraw_entry choice = _withdraw_config_for(first);
        _withdraw_edit_hwnd = first.hwnd;
        _write_withdraw_widgets(choice.rows, choice.amounts);
    }
    _write_detail_widgets(*_withdraw_edit_hwnd);
    _refresh_withdraw_picker_styles();
    _update_withdraw_hint();
}

void SettingsPanel::_remap_withdraw_cache(const WindowList& windows) {
    std::map<int, withdraw_entry> by_number = _withdraw_index_cache;
    for (const auto& [hwnd, window] : _withdraw_windows) {
        const auto cached = _withdraw_cache.find(hwnd);
        if (cached != _withdraw_cache.end()) by_number[window.index] = cached->second;
    }
    _withdraw_index_cache = by_number;
    for (const GameWindow& window : windows) {
        if (_withdraw_cache.contains(window.hwnd)) continue;
        const auto numbered = by_number.find(window.index);
        if (numbered != by_number.end()) _withdraw_cache[window.hwnd] = numbered->second;
    }
}

void SettingsPanel::_update_withdraw_hint() {
    if (!withdraw_window_hint) return;
    const GameWindow* window = _withdraw_edit_hwnd ? _withdraw_windows.find(*_withdraw_edit_hwnd) : nullptr;
    if (window == nullptr) {
        withdraw_window_hint->configure({.text = "ยังไม่เจอจอเกม จะใช้ค่านี้เป็นค่าเริ่มเมื่อเจอจอ"});
    } else {
        withdraw_window_hint->configure({.text = "กำลังตั้งค่า" + qtext(_window_label(*window))});
    }
}

void SettingsPanel::_refresh_withdraw_picker_styles() { _highlight_window_rows(); }

std::array<json, 4> SettingsPanel::_window_withdraw_maps() {
    _cache_current_withdraw();
    std::array<json, 4> maps{json::object(), json::object(), json::object(), json::object()};
    for (const auto& [hwnd, window] : _known_windows()) {
        _seed_withdraw_cache(window);
        const withdraw_entry choice = _withdraw_config_for(window);
        json rows = json::array();
        for (const int row : choice.rows) rows.push_back(row + 1);
        json amounts = json::object();
        for (const auto& [row, amount] : choice.amounts) amounts[std::to_string(row + 1)] = amount;
        maps[0][std::to_string(hwnd)] = rows;
        maps[1][std::to_string(window.index)] = rows;
        maps[2][std::to_string(hwnd)] = amounts;
        maps[3][std::to_string(window.index)] = amounts;
    }
    return maps;
}

}  // namespace app::settings
