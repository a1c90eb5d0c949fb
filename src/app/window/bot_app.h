// The program's main window: one scroll page of cards around the settings panel's editors, the
// run buttons and the log, with the run control wired in. It is the panel's host, and it owns
// the panel and the run control; the log view, the status line, the dialogs and the support
// actions (report, snapshot) are its own.
#pragma once

#include <QPointer>
#include <QString>

#include <string>
#include <vector>

#include "app/run/run_control.h"
#include "app/settings/settings_panel.h"
#include "qt_face/qt_face.h"

namespace app::window {

using settings::GameWindow;

class BotApp : public qt_face::CTk, public settings::SettingsHost {
public:
    // Builds the whole window, not yet shown, on the user-interface thread.
    BotApp();
    ~BotApp() override;
    BotApp(const BotApp&) = delete;
    BotApp& operator=(const BotApp&) = delete;

    // The program's close: the run control's close sequence, then the window's own; once.
    void destroy() override;

    // Shrinks the window to a short screen's available height (never below 520).
    void _fit_short_screen();
    static int _fit_height(int available_height);

    // ---- the settings panel's host ----
    void after(int ms, std::function<void()> callback) override;
    void after_idle(std::function<void()> callback) override;
    void _append(const std::string& text) override;
    void _show_alert(const std::string& title, const std::string& message, bool ok = true) override;
    bool running() override;
    bool busy() override;
    void _update_window_countdowns() override;
    void _arm_missing_window_timers() override;
    void set_webhook(const std::string& address) override;
    settings::template_capture_result capture_machine_templates(const GameWindow& window) override;
    settings::template_capture_result capture_weight_notice(const GameWindow& window) override;

    // ---- the log view, the log actions and the status line ----
    std::string _log_text() const;
    void _copy_to_clipboard(const std::string& text);
    void _bind_log_copy();
    void copy_selected();
    void _copy_log();
    void _save_snapshot();
    void _set_status(const std::string& text, const QString& color);

    // ---- dialogs ----
    void _show_setup_help();

    settings::SettingsPanel panel;
    app::run::RunControl run;

    // ---- widgets the window keeps ----
    QPointer<qt_face::PageScroll> _page;
    QPointer<qt_face::CTkLabel> status_dot;
    QPointer<qt_face::CTkLabel> status_label;
    QPointer<qt_face::CTkLabel> game_label;
    QPointer<qt_face::CTkLabel> step_label;
    QPointer<qt_face::CTkFrame> window_list;
    QPointer<qt_face::CTkLabel> size_label;
    QPointer<qt_face::CTkLabel> round_label;
    QPointer<qt_face::CTkButton> test_btn;
    QPointer<qt_face::CTkButton> start_btn;
    QPointer<qt_face::CTkButton> once_btn;
    QPointer<qt_face::CTkTextbox> log;
    QPointer<qt_face::CTkToplevel> _help_win;

private:
    void _build();
    void _build_header(qt_face::PackHost& root);
    void _build_status_card(qt_face::PackHost& root);
    void _build_windows_card(qt_face::PackHost& root);
    void _build_options_card(qt_face::PackHost& root);
    void _build_actions(qt_face::PackHost& root);
    void _build_log_card(qt_face::PackHost& root);

    bool _closing = false;
};

}  // namespace app::window
