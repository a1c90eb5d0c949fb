// A main window in miniature around the settings panel, as the real main window holds it: a
// scroll page with the status, windows and options cards, and a host that records what the panel
// asks of it. Used by the app tests and by the tool that renders docs/settings.png.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/palette.h"
#include "app/settings/settings_panel.h"
#include "qt_face/qt_face.h"

namespace app_test {

using app::settings::GameWindow;
using app::settings::SettingsPanel;
using app::settings::template_capture_result;

struct Alert {
    std::string title;
    std::string message;
    bool ok = true;
    friend bool operator==(const Alert&, const Alert&) = default;
};

class RecordingHost : public app::settings::SettingsHost {
public:
    explicit RecordingHost(qt_face::CTk& window) : window_(window) {}

    void after(int ms, std::function<void()> callback) override {
        delays.push_back(ms);
        window_.after(ms, std::move(callback));
    }
    void after_idle(std::function<void()> callback) override { window_.after_idle(std::move(callback)); }
    void _append(const std::string& text) override { log.push_back(text); }
    void _show_alert(const std::string& title, const std::string& message, bool ok) override {
        alerts.push_back({title, message, ok});
    }
    bool running() override { return timer_mode; }
    bool busy() override { return run_busy; }
    void _update_window_countdowns() override { ++countdown_updates; }
    void _arm_missing_window_timers() override { ++arm_requests; }
    void set_webhook(const std::string& address) override { webhooks.push_back(address); }
    template_capture_result capture_machine_templates(const GameWindow& window) override {
        taught.push_back(window.hwnd);
        return teach(window);
    }
    template_capture_result capture_weight_notice(const GameWindow& window) override {
        taught.push_back(window.hwnd);
        return teach(window);
    }
    std::vector<GameWindow> find_game_windows() override {
        return discovery ? discovery() : SettingsHost::find_game_windows();
    }

    // What the panel did.
    std::vector<std::string> log;
    std::vector<Alert> alerts;
    std::vector<std::string> webhooks;
    std::vector<os::Hwnd> taught;
    std::vector<int> delays;  // of every after()
    int countdown_updates = 0;
    int arm_requests = 0;

    // What the test scripts.
    bool timer_mode = false;
    bool run_busy = false;
    std::function<template_capture_result(const GameWindow&)> teach = [](const GameWindow&) {
        return template_capture_result{};
    };
    std::function<std::vector<GameWindow>()> discovery;

private:
    qt_face::CTk& window_;
};

// A panel on a bare window, without widgets: the settings readers and the save alone.
struct BarePanel {
    explicit BarePanel(const std::filesystem::path& settings_path) : panel(host, settings_path) {}
    qt_face::CTk window;
    RecordingHost host{window};
    SettingsPanel panel;
};

// The main window's page around the settings panel: the status, windows and options cards built
// into `window` in the main window's order, with the panel's own parts handed over and built.
struct PanelPage {
    PanelPage(qt_face::CTk& window, SettingsPanel& panel) {
        using namespace qt_face;
        namespace palette = app::palette;
        window.geometry("460x800");
        window.configure({.fg_color = palette::bg});

        page = new PageScroll(&window, palette::bg);
        page->pack({.fill = Fill::both, .expand = true, .padx = 6, .pady = 6});
        root = page->content;
        auto* status = card(root);
        status_row = new CTkFrame(status, {.fg_color = "transparent"});
        status_row->pack({.fill = Fill::x, .padx = 14, .pady = 10});
        status_label = new CTkLabel(status_row, {.text = "พร้อมเริ่ม", .font = CTkFont("Segoe UI", 14, "bold")});
        status_label->pack({.side = Side::left});
        game_label = new CTkLabel(status_row, {.text = "กำลังหาเกม…", .font = CTkFont("Segoe UI", 12),
                                               .text_color = palette::muted});
        game_label->pack({.side = Side::right});

        auto* windows_card = card(root);
        auto* head = new CTkFrame(windows_card, {.fg_color = "transparent"});
        head->pack({.fill = Fill::x, .padx = 14, .pady = {10, 4}});
        (new CTkLabel(head, {.text = "จอเกม", .font = CTkFont("Segoe UI", 13, "bold")}))->pack({.side = Side::left});
        select_all = new CTkButton(head, {.text = "เลือกทั้งหมด", .width = 90, .height = 26,
                                          .fg_color = palette::panel2, .hover_color = palette::line,
                                          .command = [&panel] { panel._select_all_windows(); }});
        select_all->pack({.side = Side::right});
        window_list = new CTkFrame(windows_card, {.fg_color = palette::panel2, .corner_radius = 10});
        window_list->pack({.fill = Fill::x, .padx = 10, .pady = {0, 2}});
        size_label = new CTkLabel(windows_card, {.text = "ยังไม่เช็คขนาดจอ", .font = CTkFont("Segoe UI", 11),
                                                 .text_color = palette::muted});
        size_label->pack({.padx = 14, .pady = {0, 10}});

        auto* options_card = card(root);
        auto* column = new CTkFrame(options_card, {.fg_color = "transparent"});
        column->pack({.fill = Fill::x, .padx = 14, .pady = 12});
        panel._page = page;
        panel.window_list = window_list;
        panel.game_label = game_label;
        panel.size_label = size_label;
        panel._stabilize_page_scroll();
        panel.build_option_editor(*column);
        hook_row = new CTkFrame(column, {.fg_color = "transparent"});
        hook_row->pack({.fill = Fill::x, .pady = {4, 0}});
        panel.build_webhook_entry(*hook_row);
        test_button = new CTkButton(hook_row, {.text = "ทดสอบ", .width = 64, .height = 32, .fg_color = palette::panel2,
                                               .hover_color = palette::line});
        test_button->pack({.side = Side::right, .padx = {8, 0}});
        panel._stabilize_page_scroll();
    }

    static qt_face::CTkFrame* card(qt_face::PackHost* root) {
        auto* frame = new qt_face::CTkFrame(root, {.fg_color = app::palette::panel, .corner_radius = 16, .border_width = 1,
                                                   .border_color = app::palette::line});
        frame->pack({.fill = qt_face::Fill::x, .pady = {10, 0}});
        return frame;
    }

    qt_face::PageScroll* page = nullptr;
    qt_face::PackHost* root = nullptr;
    qt_face::CTkFrame* status_row = nullptr;
    qt_face::CTkLabel* status_label = nullptr;
    qt_face::CTkLabel* game_label = nullptr;
    qt_face::CTkFrame* window_list = nullptr;
    qt_face::CTkLabel* size_label = nullptr;
    qt_face::CTkButton* select_all = nullptr;
    qt_face::CTkFrame* hook_row = nullptr;
    qt_face::CTkButton* test_button = nullptr;
};

// The window, the host and the panel, built in the main window's order: the settings are read,
// the widgets built, the saved address handed over, the options pushed, the first scan made.
class PanelWindow {
public:
    explicit PanelWindow(const std::filesystem::path& settings_path)
        : panel(std::make_unique<SettingsPanel>(host, settings_path)) {
        const PanelPage built(*window, *panel);
        page = built.page;
        game_label = built.game_label;
        window_list = built.window_list;
        size_label = built.size_label;
        select_all = built.select_all;
    }

    // The rest of the main window's construction; `discovery` stands in for the real one.
    void start() {
        host.set_webhook(app::settings::saved_webhook(panel->_saved));
        panel->_apply_withdraw_config();
        panel->_apply_store_config();
        panel->_refresh_game();
    }

    std::unique_ptr<qt_face::CTk> window = std::make_unique<qt_face::CTk>();
    RecordingHost host{*window};
    std::unique_ptr<SettingsPanel> panel;
    qt_face::PageScroll* page = nullptr;
    qt_face::CTkLabel* game_label = nullptr;
    qt_face::CTkFrame* window_list = nullptr;
    qt_face::CTkLabel* size_label = nullptr;
    qt_face::CTkButton* select_all = nullptr;
};

}  // namespace app_test
