// The withdraw editor and its cache: every window's choice of storage rows and amounts by handle,
// the editor showing the window under edit's.
#include <QScopeGuard>

#include "app/settings/option_parsers.h"
#include "app/settings/settings_panel.h"
#include "app/settings/widget_text.h"
#include "app/settings/withdraw_values.h"

namespace app::settings {

std::vector<int> SettingsPanel::_withdraw_slots() const {
    if (withdraw_slot_boxes.empty()) return _legacy_withdraw_slots(_saved);
    std::vector<int> rows;
    for (std::size_t row = 0; row < withdraw_slot_boxes.size(); ++row)
        if (withdraw_slot_boxes[row] && withdraw_slot_boxes[row]->get()) rows.push_back(static_cast<int>(row));
    return rows;
}

std::map<int, int> SettingsPanel::_withdraw_amounts() const {
    if (withdraw_slot_amounts.empty()) return _legacy_withdraw_amounts(_saved);
    std::map<int, int> amounts;
    for (std::size_t row = 0; row < withdraw_slot_amounts.size(); ++row)
        amounts[static_cast<int>(row)] = _parse_amount(json(entry_text(withdraw_slot_amounts[row])), 100);
    return amounts;
}

withdraw_entry SettingsPanel::_read_withdraw_widgets() const { return {_withdraw_slots(), _withdraw_amounts()}; }

void SettingsPanel::_write_withdraw_widgets(const std::vector<int>& rows, const std::map<int, int>& amounts) {
    if (withdraw_slot_boxes.empty()) return;
    _withdraw_loading = true;
    const auto done = qScopeGuard([this] { _withdraw_loading = false; });
    for (std::size_t row = 0; row < withdraw_slot_boxes.size(); ++row) {
        qt_face::CTkCheckBox* box = withdraw_slot_boxes[row];
        if (box == nullptr) continue;
        if (std::find(rows.begin(), rows.end(), static_cast<int>(row)) != rows.end()) {
            box->select();
        } else {
            box->deselect();
        }
    }
    const int fallback = withdraw_amount_default(_saved);
    for (std::size_t row = 0; row < withdraw_slot_amounts.size(); ++row) {
        const auto amount = amounts.find(static_cast<int>(row));
        _set_entry(withdraw_slot_amounts[row], QString::number(amount != amounts.end() ? amount->second : fallback));
    }
}

void SettingsPanel::_cache_current_withdraw() {
    if (_withdraw_loading || withdraw_slot_boxes.empty() || !_withdraw_edit_hwnd) return;
    _withdraw_cache[*_withdraw_edit_hwnd] = _read_withdraw_widgets();
}

void SettingsPanel::_seed_withdraw_cache(const GameWindow& window) {
    if (_withdraw_cache.contains(window.hwnd)) return;
    if (std::optional<withdraw_entry> saved = _saved_window_withdraw(_saved, {window.hwnd, window.index})) {
        _withdraw_cache[window.hwnd] = std::move(*saved);
    } else {
        _withdraw_cache[window.hwnd] = {{}, _legacy_withdraw_amounts(_saved)};
    }
}

withdraw_entry SettingsPanel::_withdraw_config_for(const GameWindow& window) {
    _seed_withdraw_cache(window);
    if (_withdraw_edit_hwnd == window.hwnd && !withdraw_slot_boxes.empty() && !_withdraw_loading)
        return _read_withdraw_widgets();
    return _withdraw_cache[window.hwnd];
}

}  // namespace app::settings
