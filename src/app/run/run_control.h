// Run control: START, Stop and the single run, the schedule and its countdowns, the storage run's
// hand-shakes on the user-interface side, the log pump, the two global hotkeys, the webhook test
// and the close. The main window owns one and hands it its window, the settings panel, the three
// widgets it writes and its log and status sinks. Everything here runs on the user-interface
// thread; the workers share only the run state, the log queue and the window's deferred-call queue.
#pragma once

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/run/handshake.h"
#include "app/run/log_queue.h"
#include "app/run/run_state.h"
#include "app/run/visit.h"
#include "app/run/worker.h"
#include "app/settings/settings_panel.h"
#include "foundation/hotkeys.h"
#include "qt_face/qt_face.h"

namespace app::run {

class RunControl;

// The options hand-shake of one run: the fresh snapshot travels back in it.
struct OptionsGrab {
    Handshake done;
    std::optional<settings::run_options> fresh;
};

// How a worker reaches the run control: work posted to the user-interface thread, dropped once
// the run control (or its window's queue) is gone.
class UiLink {
public:
    UiLink(std::shared_ptr<qt_face::DeferredQueue> queue, std::weak_ptr<const void> alive, RunControl* control)
        : queue_(std::move(queue)), alive_(std::move(alive)), control_(control) {}
    void post(std::function<void(RunControl&)> work, int ms = 0) const;

private:
    std::shared_ptr<qt_face::DeferredQueue> queue_;
    std::weak_ptr<const void> alive_;
    RunControl* control_;
};

// What a worker holds: all of it co-owned or copied, never the run control itself.
struct RunContext {
    std::shared_ptr<RunState> state;
    std::shared_ptr<LogQueue> logs;
    UiLink ui;
    Visit visit;
};

class RunControl {
public:
    using Append = std::function<void(const std::string& text)>;
    using SetStatus = std::function<void(const std::string& text, const QString& colour)>;

    RunControl(qt_face::CTk& window, settings::SettingsPanel& panel, Append append, SetStatus set_status);
    // Lets go of its workers and stops its hotkeys; close() is the orderly way out.
    ~RunControl();
    RunControl(const RunControl&) = delete;
    RunControl& operator=(const RunControl&) = delete;

    // ---- handed over by the main window once it has built them ----
    QPointer<qt_face::CTkButton> start_btn;
    QPointer<qt_face::CTkLabel> step_label;
    QPointer<qt_face::CTkLabel> round_label;

    // The one replaceable part of a run.
    Visit visit = default_visit();

    // The main window's log sink (one stamped line) and status line.
    Append _append;
    SetStatus _set_status;

    // ---- the construction's last steps and the close ----
    // The log pump: its first pass 200 ms from now.
    void start_pump();
    // The start/stop key and the unstick key, each on a thread of its own.
    void bind_hotkeys();
    // The close before the window's own: saves, stops the schedule, any run and both hotkeys, waits
    // at most 1.5 s for each worker, releases the keyboard, closes the driver, saves again.
    void close();

    // ---- what the settings panel's host answers ----
    bool running();
    bool busy();
    void _update_window_countdowns();
    void _arm_missing_window_timers();

    // ---- START, Stop and the single run ----
    void toggle();
    void start();
    void stop();
    void run_once();
    void _reset_stale_run();
    static QString _toggle_label(bool running);

    // ---- the storage run's user-interface side ----
    void grab_options(OptionsGrab& grab);
    void _switch_game_window(const GameWindow& window, Handshake& done);
    // The run's first hand-shake: the status line, then the main window out of the way.
    void _show_run_started();
    void _lower_ui();
    void _restore_ui();
    void _finish_run(const std::string& message, bool success, bool cancelled = false);

    // ---- timers and countdowns ----
    void _arm_window(Hwnd hwnd);
    std::pair<std::optional<GameWindow>, std::optional<double>> _soonest_window();
    void _refresh_timer_windows();

    // ---- hotkeys, unstick, webhook test ----
    void _bind_toggle_hotkey();
    void _bind_unstick_hotkey();
    void _hotkey_ready();
    void _unstick_hotkey_ready();
    void _hotkey_toggle();
    void _unstick_input();
    void _test_discord();

    // ---- the log pump ----
    void _tick();

    // ---- state ----
    const std::shared_ptr<RunState> _state = std::make_shared<RunState>();
    const std::shared_ptr<LogQueue> _logs = std::make_shared<LogQueue>();
    Worker _worker;          // the timer worker
    Worker _storage_worker;  // the single-run worker
    std::unique_ptr<foundation::hotkeys::GlobalHotkey> _hotkey;
    std::unique_ptr<foundation::hotkeys::GlobalHotkey> _unstick_hotkey;
    std::mutex _hotkey_lock;
    std::optional<double> _hotkey_at;  // monotonic time of the last accepted start/stop request

private:
    RunContext _context();
    // Runs `work` on the user-interface thread after `ms`, unless this run control is gone by then.
    void _later(int ms, std::function<void(RunControl&)> work);
    void _set_start_face(bool running);
    void _start_steps();
    void _retire_timer_worker();
    void _run_once_steps(bool& claimed);
    bool _refused_by_size(const std::vector<GameWindow>& windows);
    void _drain_logs();
    void _set_round_label(bool running, bool busy);
    void _report_tick_failure(const std::string& text);

    qt_face::CTk& _window;
    settings::SettingsPanel& _panel;
    const std::shared_ptr<const void> _alive = std::make_shared<char>();
    bool _tick_failing = false;  // the latest pass failed; its failure is logged once
};

}  // namespace app::run
