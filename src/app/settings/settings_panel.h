// The settings and game-window list of the main window: the settings file, the list of game
// windows with names, ticks and size checks, the window under edit with its two editors, the
// store options, the configuration push, the run options and the two template capture buttons.
// Everything here runs on the user-interface thread.
#pragma once

#include <QPointer>
#include <QString>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/settings/raw_values.h"
#include "app/settings/row_map.h"
#include "app/settings/run_options.h"
#include "app/settings/saved_settings.h"
#include "app/settings/settings_host.h"
#include "qt_face/qt_face.h"

namespace app::settings {

using os::Hwnd;
using WindowList = std::vector<GameWindow>;
using WindowScan = std::shared_ptr<const WindowList>;

// The tick memory a rebuild gathers before the old rows go; see _saved_window_checked.
struct SavedTicks {
    std::set<std::int64_t> hwnds{};       // "selected_hwnds" as whole numbers
    std::set<std::int64_t> indexes{};     // "selected_indexes" likewise
    std::set<std::int64_t> restarted{};   // numbers saved ticked beside a handle no scanned window has
    bool hwnd_still_there = false;        // a saved handle belongs to a scanned window
    bool key_present = false;             // the settings hold "selected_hwnds"
};

class SettingsPanel {
public:
    // Reads the settings file at `settings_path` once; builds nothing yet.
    SettingsPanel(SettingsHost& host, std::filesystem::path settings_path);
    // Silences every widget it built: they live in the host's window, which may outlive the panel
    // and, when it closes, ends the editing of a focused entry.
    ~SettingsPanel();
    SettingsPanel(const SettingsPanel&) = delete;
    SettingsPanel& operator=(const SettingsPanel&) = delete;

    // ---- widgets the host builds and hands over; the panel writes them ----
    qt_face::PageScroll* _page = nullptr;
    qt_face::CTkFrame* window_list = nullptr;  // holds only the rows
    qt_face::CTkLabel* game_label = nullptr;
    qt_face::CTkLabel* size_label = nullptr;

    // ---- builders ----
    // Into the options card's column: the hint line, the flag and interval rows, the withdraw rows,
    // the auto-battle switch, the store click range and the store tabs.
    void build_option_editor(qt_face::PackHost& column);
    // The webhook entry, first in the row the host hands over.
    void build_webhook_entry(qt_face::PackHost& row);
    // A "-" button, an entry and a "+" button; the entry saves on leaving it and on Return.
    qt_face::CTkEntry* _pack_stepper(qt_face::PackHost& parent, const QString& value, qt_face::Callback minus,
                                     qt_face::Callback plus, int width = 44, int height = 30);

    // ---- widgets the panel builds ----
    QPointer<qt_face::CTkLabel> withdraw_window_hint;
    QPointer<qt_face::CTkCheckBox> detail_ammo;
    QPointer<qt_face::CTkCheckBox> detail_use;
    QPointer<qt_face::CTkEntry> detail_item;
    QPointer<qt_face::CTkEntry> detail_min;
    QPointer<qt_face::CTkEntry> detail_max;
    std::vector<QPointer<qt_face::CTkCheckBox>> withdraw_slot_boxes;
    std::vector<QPointer<qt_face::CTkEntry>> withdraw_slot_amounts;
    QPointer<qt_face::CTkSwitch> auto_battle;
    QPointer<qt_face::CTkEntry> store_clicks_min;
    QPointer<qt_face::CTkEntry> store_clicks_max;
    std::vector<QPointer<qt_face::CTkCheckBox>> store_tab_boxes;
    QPointer<qt_face::CTkEntry> discord_hook;

    // ---- state the run control and the main window read; only the panel writes it ----
    json _saved;  // the settings as read at start, brought up to date by every save
    std::vector<Hwnd> _hwnds;  // the listed windows, in row order
    RowMap<Hwnd, QPointer<qt_face::CTkCheckBox>> _window_checks;
    RowMap<Hwnd, QPointer<qt_face::CTkEntry>> _window_names;
    RowMap<Hwnd, QPointer<qt_face::CTkLabel>> _window_countdowns;
    RowMap<Hwnd, QPointer<qt_face::CTkFrame>> _window_rows;
    RowMap<Hwnd, GameWindow> _withdraw_windows;  // the listed windows, replaced whole by each rebuild
    std::optional<Hwnd> _withdraw_edit_hwnd;     // the window under edit

    // ---- what run control and the main window call ----
    json _load_settings();
    void _save_settings(const json& data);
    // The one writer of the settings file; a failed write is logged, never thrown.
    void _persist();
    void _apply_withdraw_config();
    void _apply_store_config();
    run_options _capture_run_options();
    void _refresh_game();
    WindowList _selected_windows();
    std::vector<std::string> _blocked_by_size(const WindowList& windows) const;
    std::string _window_label(const GameWindow& window);
    std::pair<double, double> _window_minute_range(Hwnd hwnd);
    double _default_interval_minutes() const;
    std::string _window_range_label(Hwnd hwnd);
    void _stabilize_page_scroll();
    void _select_all_windows();
    void _nudge_minutes(std::optional<Hwnd> hwnd, double delta, const std::string& which = "min");
    void _nudge_window_item_times(std::optional<Hwnd> hwnd, int delta);
    void _nudge_store_clicks(const std::string& which, int delta);
    void _capture_templates();
    void _capture_weight_notice();

    // ---- the window list ----
    WindowScan _scan_game_windows(bool fresh = false);
    RowMap<Hwnd, GameWindow> _known_windows();
    void _rebuild_window_list(const WindowList& windows);
    void _refresh_window_list_scroll();
    bool _saved_window_checked(const GameWindow& window, const std::map<Hwnd, bool>& remembered,
                               const SavedTicks& saved) const;
    void _on_window_check(Hwnd hwnd);
    void _highlight_window_rows();
    void _update_window_size_labels(const WindowList& windows);
    void _update_size_status();
    void _update_size_status(const WindowList& windows);

    // ---- names ----
    std::string _saved_window_name(const GameWindow& window,
                                   const std::map<Hwnd, std::string>* remembered = nullptr) const;
    std::string _window_name(const GameWindow& window) const;
    std::string _window_place_hint(const GameWindow& window) const;
    std::pair<json, json> _window_name_maps();
    void _rename_window(Hwnd hwnd);
    // Writes the text only when it differs, running none of the entry's handlers.
    static void _set_entry(qt_face::CTkEntry* entry, const QString& text);

    // ---- row actions ----
    void _arm_row_select(qt_face::MousePressHook& widget, Hwnd hwnd);
    void _focus_listed_window(const GameWindow& window);
    void _reveal_game_window(const GameWindow& window);

    // ---- the option editor and the interval ----
    void _seed_window_detail(const GameWindow& window);
    void _ensure_listed_detail(Hwnd hwnd);
    void _cache_current_detail();
    void _write_detail_widgets(Hwnd hwnd);
    double _saved_window_minutes(const GameWindow& window, double fallback) const;
    double _saved_window_minutes_max(const GameWindow& window, double fallback) const;
    // (by handle, by number, most by handle, most by number)
    std::array<json, 4> _window_interval_maps();

    // ---- arrow check, hotbar item and presses ----
    bool _saved_window_ammo(const GameWindow& window) const;
    bool _saved_window_use_item(const GameWindow& window) const;
    int _saved_window_item_count(const GameWindow& window) const;
    bool _window_check_ammo(Hwnd hwnd);
    bool _window_use_item_on(Hwnd hwnd);
    int _window_use_item_times(Hwnd hwnd);
    std::pair<json, json> _window_ammo_maps();
    std::pair<json, json> _window_use_item_maps();
    std::pair<json, json> _window_item_count_maps();

    // ---- withdraw rows and the window under edit ----
    std::vector<int> _withdraw_slots() const;
    std::map<int, int> _withdraw_amounts() const;
    withdraw_entry _read_withdraw_widgets() const;
    void _write_withdraw_widgets(const std::vector<int>& rows, const std::map<int, int>& amounts);
    void _cache_current_withdraw();
    void _seed_withdraw_cache(const GameWindow& window);
    withdraw_entry _withdraw_config_for(const GameWindow& window);
    void _select_withdraw_window(Hwnd hwnd);
    void _refresh_withdraw_window_picker(const WindowList& windows);
    void _remap_withdraw_cache(const WindowList& windows);
    void _update_withdraw_hint();
    void _refresh_withdraw_picker_styles();
    // (rows by handle, rows by number, amounts by handle, amounts by number)
    std::array<json, 4> _window_withdraw_maps();

    // ---- store options and the run snapshot ----
    std::pair<int, int> _store_click_range() const;
    std::vector<int> _store_tabs() const;
    RowMap<Hwnd, window_run_options> _snapshot_window_options();

private:
    void _later(int ms, std::function<void()> work);
    void _later_idle(std::function<void()> work);
    void _build_row(const GameWindow& window, bool ticked, const std::map<Hwnd, std::string>& remembered_names);
    void _release_rows();
    SavedTicks _gather_saved_ticks(const WindowList& windows) const;
    void _build_withdraw_rows(qt_face::PackHost& column);
    void _build_store_options(qt_face::PackHost& column);
    void _write_back_fields(Hwnd shown, const json& least, const json& most, const json& counts);
    void _save_members(const json& members);
    using Teach = template_capture_result (SettingsHost::*)(const GameWindow&);
    struct CaptureTexts;
    void _run_capture(const CaptureTexts& texts, Teach teach);

    SettingsHost& _host;
    std::filesystem::path _settings_path;
    std::shared_ptr<char> _lifetime = std::make_shared<char>();  // posted work runs only while it lives
    std::vector<QPointer<QWidget>> _own_widgets;  // the outermost widget of each block the panel built

    // The latest scan, when it was started (monotonic seconds), and the client sizes it saw.
    WindowScan _game_scan;
    double _game_scan_at = 0.0;
    std::map<Hwnd, std::pair<int, int>> _window_sizes;

    // Per-window option caches, filled once from the settings and never emptied.
    std::map<Hwnd, double> _minute_min;
    std::map<Hwnd, double> _minute_max;
    std::map<Hwnd, bool> _ammo_flags;
    std::map<Hwnd, bool> _use_flags;
    std::map<Hwnd, int> _item_times;
    std::map<Hwnd, withdraw_entry> _withdraw_cache;
    std::map<int, withdraw_entry> _withdraw_index_cache;

    std::optional<Hwnd> _detail_shown_hwnd;
    bool _detail_loading = false;
    bool _withdraw_loading = false;
    bool _save_failing = false;  // the latest save failed; its failure is logged once
};

}  // namespace app::settings
