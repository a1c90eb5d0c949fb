// The main window's construction, its fit to short screens, its close, and what it answers the
// settings panel as its host.
#include "app/window/bot_app.h"

#include <QApplication>
#include <QScreen>

#include <algorithm>

#include "app/palette.h"
#include "app/settings/saved_settings.h"
#include "app/support/data_paths.h"
#include "app/teach/template_capture.h"
#include "foundation/config.h"
#include "flows/notify.h"

namespace app::window {

BotApp::BotApp()
    : panel(*this, support::SETTINGS_PATH()),
      run(*this, panel, [this](const std::string& text) { _append(text); },
          [this](const std::string& text, const QString& color) { _set_status(text, color); }) {
    title(QString::fromStdString("Vostrani Bot  " + foundation::config::APP_VERSION.get()));
    geometry("460x800");
    minsize(420, 480);
    _fit_short_screen();
    configure({.fg_color = palette::bg});
    _build();
    set_webhook(settings::saved_webhook(panel._saved));
    panel._apply_withdraw_config();
    panel._apply_store_config();
    panel._refresh_game();
    run.start_pump();
    run.bind_hotkeys();
    protocol("WM_DELETE_WINDOW", [this] { destroy(); });
}

// The run control goes first (it holds the panel), then the panel silences its widgets, then the
// window deletes them.
BotApp::~BotApp() = default;

void BotApp::destroy() {
    if (_closing) return;
    _closing = true;
    run.close();
    CTk::destroy();
}

int BotApp::_fit_height(int available_height) { return std::min(800, std::max(520, available_height - 32)); }

void BotApp::_fit_short_screen() {
    QScreen* shown_on = screen();
    if (shown_on == nullptr) shown_on = QApplication::primaryScreen();
    if (shown_on == nullptr) return;
    const int target = _fit_height(shown_on->availableGeometry().height());
    if (height() != target) resize(width(), target);
}

void BotApp::after(int ms, std::function<void()> callback) { CTk::after(ms, std::move(callback)); }

void BotApp::after_idle(std::function<void()> callback) { CTk::after_idle(std::move(callback)); }

bool BotApp::running() { return run.running(); }

bool BotApp::busy() { return run.busy(); }

void BotApp::_update_window_countdowns() { run._update_window_countdowns(); }

void BotApp::_arm_missing_window_timers() { run._arm_missing_window_timers(); }

void BotApp::set_webhook(const std::string& address) { flows::notify::set_webhook(address); }

settings::template_capture_result BotApp::capture_machine_templates(const GameWindow& window) {
    const teach::template_capture_result result = teach::capture_machine_templates(window);
    return {.success = result.success, .message = result.message, .folder = result.folder};
}

settings::template_capture_result BotApp::capture_weight_notice(const GameWindow& window) {
    const teach::template_capture_result result = teach::capture_weight_notice(window);
    return {.success = result.success, .message = result.message, .folder = result.folder};
}

}  // namespace app::window
