// A main window in miniature with run control, as the real main window holds it: the panel's
// page, a status card with the step and round lines and the start, single-run and test buttons,
// the settings panel and the run control, built in the main window's order; its destroy is the
// program's close. It records its log and status lines.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/run/run_control.h"
#include "flows/notify.h"
#include "panel_window.h"

namespace app_test {

class RunWindow : public qt_face::CTk, public app::settings::SettingsHost {
public:
    struct Options {
        bool hotkeys = false;  // bind the two global keys
        // stands in for the game-window discovery from the first scan on, when set
        std::function<std::vector<GameWindow>()> discovery{};
    };

    RunWindow(const std::filesystem::path& settings_path, Options options)
        : discovery(std::move(options.discovery)),
          panel(*this, settings_path),
          run(*this, panel, [this](const std::string& text) { log.push_back(text); },
              [this](const std::string& text, const QString& colour) { statuses.emplace_back(text, colour); }) {
        using namespace qt_face;
        namespace palette = app::palette;
        const PanelPage built(*this, panel);
        page = built.page;
        status_label = built.status_label;
        auto* card = PanelPage::card(built.root);
        step_label = new CTkLabel(card, {.text = "รอคำสั่ง", .text_color = palette::muted});
        step_label->pack({.padx = 14, .pady = {10, 0}});
        round_label = new CTkLabel(card, {.text = "ยังไม่เริ่มนับเวลา", .text_color = palette::muted});
        round_label->pack({.padx = 14});
        start_btn = new CTkButton(card, {.text = app::run::RunControl::_toggle_label(false),
                                         .fg_color = palette::start, .hover_color = palette::start_hover,
                                         .text_color = palette::on_gold, .command = [this] { run.toggle(); }});
        start_btn->pack({.side = Side::left, .padx = {14, 4}, .pady = 10});
        once_btn = new CTkButton(card, {.text = "เก็บครั้งเดียว", .command = [this] { run.run_once(); }});
        once_btn->pack({.side = Side::left, .pady = 10});
        test_button = built.test_button;
        test_button->configure({.command = [this] { run._test_discord(); }});
        run.start_btn = start_btn;
        run.step_label = step_label;
        run.round_label = round_label;

        set_webhook(app::settings::saved_webhook(panel._saved));
        panel._apply_withdraw_config();
        panel._apply_store_config();
        panel._refresh_game();
        run.start_pump();
        if (options.hotkeys) run.bind_hotkeys();
        protocol("WM_DELETE_WINDOW", [this] { destroy(); });
    }

    // The main window's close: the run control's part, then the face's own; once.
    void destroy() override {
        if (on_destroy) on_destroy();
        if (closing_) return;
        closing_ = true;
        run.close();
        CTk::destroy();
    }

    // ---- the settings panel's host ----
    void after(int ms, std::function<void()> callback) override { CTk::after(ms, std::move(callback)); }
    void after_idle(std::function<void()> callback) override { CTk::after_idle(std::move(callback)); }
    void _append(const std::string& text) override { log.push_back(text); }
    void _show_alert(const std::string&, const std::string&, bool) override {}
    bool running() override { return run.running(); }
    bool busy() override { return run.busy(); }
    void _update_window_countdowns() override { run._update_window_countdowns(); }
    void _arm_missing_window_timers() override { run._arm_missing_window_timers(); }
    void set_webhook(const std::string& address) override { flows::notify::set_webhook(address); }
    template_capture_result capture_machine_templates(const GameWindow&) override { return {}; }
    template_capture_result capture_weight_notice(const GameWindow&) override { return {}; }
    std::vector<GameWindow> find_game_windows() override {
        return discovery ? discovery() : SettingsHost::find_game_windows();
    }

    // A window system slow to show the window again, as lowering it does: each show takes this long.
    void setVisible(bool visible) override {
        if (visible && slow_show > 0) std::this_thread::sleep_for(std::chrono::duration<double>(slow_show));
        CTk::setVisible(visible);
    }

    // What the window showed, in order.
    std::vector<std::string> log;
    std::vector<std::pair<std::string, QString>> statuses;
    // The test's stand-in for the discovery, when set.
    std::function<std::vector<GameWindow>()> discovery;
    double slow_show = 0;  // seconds
    std::function<void()> on_destroy;  // told of every destroy() asked for

    SettingsPanel panel;
    app::run::RunControl run;
    qt_face::PageScroll* page = nullptr;
    qt_face::CTkLabel* status_label = nullptr;
    qt_face::CTkLabel* step_label = nullptr;
    qt_face::CTkLabel* round_label = nullptr;
    qt_face::CTkButton* start_btn = nullptr;
    qt_face::CTkButton* once_btn = nullptr;
    qt_face::CTkButton* test_button = nullptr;

private:
    bool closing_ = false;
};

}  // namespace app_test
