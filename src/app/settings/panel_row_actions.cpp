// Row actions: a press anywhere on a row puts its window under edit; the find button also brings
// the game window to the front and says so in the log.
#include "app/settings/settings_panel.h"

namespace app::settings {

void SettingsPanel::_arm_row_select(qt_face::MousePressHook& widget, Hwnd hwnd) {
    widget.set_mouse_press([this, hwnd](QMouseEvent*) { _select_withdraw_window(hwnd); });
}

void SettingsPanel::_focus_listed_window(const GameWindow& window) {
    _select_withdraw_window(window.hwnd);
    _reveal_game_window(window);
}

void SettingsPanel::_reveal_game_window(const GameWindow& window) {
    try {
        const bool in_front = window.raise_to_front();
        _host._append("โฟกัส" + _window_label(window) + (in_front ? " แล้ว" : " ไม่สำเร็จ"));
    } catch (const std::exception& error) {
        _host._append("หาจอไม่สำเร็จ — " + std::string(error.what()));
    }
}

}  // namespace app::settings
