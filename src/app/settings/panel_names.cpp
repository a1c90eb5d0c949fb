// Window names: cleaned, shown in every label of a window, kept across rebuilds, saved by handle
// and by window number so that a restarted game finds them again.
#include "app/settings/option_parsers.h"
#include "app/settings/settings_panel.h"
#include "app/settings/widget_text.h"

namespace app::settings {

std::string SettingsPanel::_saved_window_name(const GameWindow& window,
                                              const std::map<Hwnd, std::string>* remembered) const {
    if (remembered != nullptr) {
        auto found = remembered->find(window.hwnd);
        if (found != remembered->end()) return _clean_window_name(json(found->second));
    }
    if (const QPointer<qt_face::CTkEntry>* entry = _window_names.find(window.hwnd))
        return _clean_window_name(json(entry_text(*entry)));
    if (const json* member = window_member(_saved, "window_names", "window_names_by_index", {window.hwnd, window.index}))
        return _clean_window_name(*member);
    return {};
}

std::string SettingsPanel::_window_name(const GameWindow& window) const { return _saved_window_name(window); }

std::string SettingsPanel::_window_label(const GameWindow& window) {
    const std::string name = _window_name(window);
    const std::string label = "จอ " + std::to_string(window.index);
    return name.empty() ? label : label + " · " + name;
}

std::string SettingsPanel::_window_place_hint(const GameWindow& window) const {
    try {
        const auto rect = window.client_rect_on_screen();
        return std::to_string(rect.left) + "," + std::to_string(rect.top);
    } catch (const std::exception&) {
        return {};
    }
}

std::pair<json, json> SettingsPanel::_window_name_maps() {
    const RowMap<Hwnd, GameWindow> live = _known_windows();
    json by_handle = json::object();
    json by_number = json::object();
    for (const auto& [hwnd, entry] : _window_names) {
        const std::string name = _clean_window_name(json(entry_text(entry)));
        if (name.empty()) continue;
        by_handle[std::to_string(hwnd)] = name;
        if (const GameWindow* window = live.find(hwnd)) by_number[std::to_string(window->index)] = name;
    }
    return {by_handle, by_number};
}

void SettingsPanel::_rename_window(Hwnd hwnd) {
    const WindowScan scan = _scan_game_windows();
    std::optional<GameWindow> window;
    for (const GameWindow& scanned : *scan)
        if (scanned.hwnd == hwnd) window = scanned;
    if (!window) {
        if (const GameWindow* listed = _withdraw_windows.find(hwnd)) window = *listed;
    }
    const QPointer<qt_face::CTkCheckBox>* box = _window_checks.find(hwnd);
    if (window && box && *box) (*box)->configure({.text = "จอ " + QString::number(window->index)});
    _update_withdraw_hint();
    _persist();
}

void SettingsPanel::_set_entry(qt_face::CTkEntry* entry, const QString& text) {
    if (entry == nullptr || entry->get() == text) return;
    entry->delete_(0, "end");
    entry->insert(0, text);
}

}  // namespace app::settings
