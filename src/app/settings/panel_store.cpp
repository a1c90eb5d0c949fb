// The options for all windows (store click range and store tabs), the push of the options into the
// configuration table, and the snapshot of a run's options.
#include "app/settings/option_parsers.h"
#include "app/settings/settings_panel.h"
#include "app/settings/widget_text.h"
#include "app/settings/withdraw_values.h"
#include "foundation/config.h"

namespace app::settings {

namespace config = foundation::config;

std::pair<int, int> SettingsPanel::_store_click_range() const {
    if (!store_clicks_min || !store_clicks_max) return _saved_store_click_range(_saved);
    int low = _parse_clicks(json(entry_text(store_clicks_min)), 50);
    int high = _parse_clicks(json(entry_text(store_clicks_max)), 50);
    if (low > high) std::swap(low, high);
    return {low, high};
}

std::vector<int> SettingsPanel::_store_tabs() const {
    if (store_tab_boxes.empty()) {
        const std::set<int> saved = _saved_store_tabs(_saved);
        return {saved.begin(), saved.end()};
    }
    std::vector<int> tabs;
    for (std::size_t tab = 0; tab < store_tab_boxes.size(); ++tab)
        if (store_tab_boxes[tab] && store_tab_boxes[tab]->get()) tabs.push_back(static_cast<int>(tab));
    return tabs;
}

void SettingsPanel::_apply_store_config() {
    const auto [low, high] = _store_click_range();
    config::STORE_CLICKS_MIN.set(low);
    config::STORE_CLICKS_MAX.set(high);
    config::STORE_FIRST_SLOT_CLICKS.set(high);
    config::STORE_TABS.set(_store_tabs());
    if (!_withdraw_edit_hwnd) return;
    const Hwnd hwnd = *_withdraw_edit_hwnd;
    config::STORE_CHECK_AMMO.set(_window_check_ammo(hwnd));
    config::USE_ITEM_TIMES.set(_window_use_item_times(hwnd));
}

void SettingsPanel::_apply_withdraw_config() {
    const withdraw_entry choice = withdraw_slot_boxes.empty()
                                      ? withdraw_entry{_legacy_withdraw_slots(_saved), _legacy_withdraw_amounts(_saved)}
                                      : _read_withdraw_widgets();
    int first_amount = 100;
    if (!choice.rows.empty()) {
        const auto found = choice.amounts.find(choice.rows.front());
        if (found != choice.amounts.end()) first_amount = found->second;
    }
    config::STORAGE_WITHDRAW_SLOTS.set(choice.rows);
    config::STORAGE_WITHDRAW_AMOUNT.set(first_amount);
    config::STORAGE_WITHDRAW_AMOUNTS.set(choice.amounts);
}

run_options SettingsPanel::_capture_run_options() {
    _cache_current_detail();
    _cache_current_withdraw();
    run_options options;
    options.auto_battle = auto_battle ? auto_battle->get() == 1 : saved_enable_auto_battle(_saved);
    options.tabs = _store_tabs();
    options.windows = _snapshot_window_options();
    return options;
}

RowMap<Hwnd, window_run_options> SettingsPanel::_snapshot_window_options() {
    _persist();
    const RowMap<Hwnd, GameWindow> known = _known_windows();
    RowMap<Hwnd, window_run_options> windows;
    for (const Hwnd hwnd : _window_checks.keys()) {
        withdraw_entry choice;
        if (const GameWindow* window = known.find(hwnd)) {
            choice = _withdraw_config_for(*window);
        } else {
            const auto cached = _withdraw_cache.find(hwnd);
            const bool has_slots = cached != _withdraw_cache.end() && !cached->second.rows.empty();
            const bool has_amounts = cached != _withdraw_cache.end() && !cached->second.amounts.empty();
            choice.rows = has_slots ? cached->second.rows : _legacy_withdraw_slots(_saved);
            choice.amounts = has_amounts ? cached->second.amounts : _legacy_withdraw_amounts(_saved);
        }
        window_run_options entry;
        entry.ammo = _window_check_ammo(hwnd);
        entry.use_item_times = _window_use_item_times(hwnd);
        entry.withdraw_slots = std::move(choice.rows);
        entry.withdraw_amounts = std::move(choice.amounts);
        windows.put(hwnd, std::move(entry));
    }
    return windows;
}

}  // namespace app::settings
