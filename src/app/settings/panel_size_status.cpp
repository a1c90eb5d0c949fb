// The marked row of the window under edit, the tick-box captions after a size change, the size
// line under the list and the size faults that keep a run from starting.
#include "app/palette.h"
#include "app/settings/settings_panel.h"
#include "app/settings/widget_text.h"

namespace app::settings {

void SettingsPanel::_highlight_window_rows() {
    for (const auto& [hwnd, card] : _window_rows) {
        if (!qt_face::alive(card)) continue;
        card->set_line(_withdraw_edit_hwnd == hwnd ? palette::gold : palette::line);
    }
}

void SettingsPanel::_update_window_size_labels(const WindowList& windows) {
    for (const GameWindow& window : windows) {
        const QPointer<qt_face::CTkCheckBox>* box = _window_checks.find(window.hwnd);
        if (box && *box) (*box)->configure({.text = "จอ " + QString::number(window.index)});
    }
}

void SettingsPanel::_update_size_status() { _update_size_status(*_scan_game_windows()); }

void SettingsPanel::_update_size_status(const WindowList& windows) {
    if (!size_label) return;
    if (windows.empty()) {
        size_label->configure({.text = "เปิดเกม แล้วตั้งความละเอียดเป็น 1024x768", .text_color = palette::muted});
        return;
    }
    const std::vector<std::string> faults = foundation::window::size_errors(windows);
    if (faults.empty()) {
        size_label->configure({.text = "ขนาดจอถูกแล้วทั้ง " + QString::number(windows.size()) + " จอ (1024x768)",
                               .text_color = palette::teal});
        return;
    }
    std::string joined;
    for (const std::string& fault : faults) joined += (joined.empty() ? "" : " | ") + fault;
    size_label->configure({.text = qtext(joined), .text_color = palette::red});
}

std::vector<std::string> SettingsPanel::_blocked_by_size(const WindowList& windows) const {
    return foundation::window::size_errors(windows);
}

}  // namespace app::settings
