// Ticks of the window list: the tick a new row starts with, a tick change, select-all, and the
// ticked windows that are present, in row order.
#include "app/settings/settings_panel.h"

namespace app::settings {

bool SettingsPanel::_saved_window_checked(const GameWindow& window, const std::map<Hwnd, bool>& remembered,
                                          const SavedTicks& saved) const {
    auto kept = remembered.find(window.hwnd);
    if (kept != remembered.end()) return kept->second;
    const auto hwnd = static_cast<std::int64_t>(window.hwnd);
    if (saved.hwnd_still_there) return saved.hwnds.contains(hwnd) || saved.restarted.contains(window.index);
    if (!saved.indexes.empty()) return saved.indexes.contains(window.index);
    if (!saved.hwnds.empty()) return true;
    return !saved.key_present;
}

void SettingsPanel::_on_window_check(Hwnd) { _persist(); }

void SettingsPanel::_select_all_windows() {
    for (const auto& [hwnd, box] : _window_checks)
        if (box) box->select();
    _persist();
}

WindowList SettingsPanel::_selected_windows() {
    RowMap<Hwnd, GameWindow> found;
    for (const GameWindow& window : *_scan_game_windows()) found.put(window.hwnd, window);
    const RowMap<Hwnd, GameWindow>& live = found.empty() ? _withdraw_windows : found;
    WindowList selected;
    for (const auto& [hwnd, box] : _window_checks) {
        if (!box || !box->get()) continue;
        if (const GameWindow* window = live.find(hwnd)) selected.push_back(*window);
    }
    return selected;
}

}  // namespace app::settings
