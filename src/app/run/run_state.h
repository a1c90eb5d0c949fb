// The run state that the user-interface thread shares with the run workers: the flags, the due
// times and the schedule copy under one plain lock, the stop event and the start snapshot. The
// workers co-own it, so a worker that outlives the main window never touches freed memory.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "app/run/event.h"
#include "app/settings/run_options.h"
#include "foundation/game_window.h"

namespace app::run {

using foundation::window::GameWindow;
using os::Hwnd;

// One row of the schedule copy: the window, whether it is ticked and present, its interval range
// in minutes (low not above high).
struct timer_window {
    GameWindow window;
    bool ticked = false;
    double low = 30.0;
    double high = 30.0;
};

struct RunState {
    // Not reentrant; held only for short reads and writes, never across a widget call, a settings
    // write, a wait, a visit or a call that takes it again.
    std::mutex _state_lock;

    // ---- under _state_lock ----
    bool _running = false;  // timer mode
    bool _busy = false;     // a run executes or has been claimed
    std::map<Hwnd, double> _next_by_hwnd;  // due times on the monotonic clock
    std::optional<Hwnd> _active_hwnd;      // the window whose turn it is
    std::vector<timer_window> _timer_windows;
    double _timer_default_minutes = 30.0;
    std::optional<settings::run_options> _run_options;  // the snapshot the last start took
    std::uint64_t _timer_generation = 0;  // the current timer worker's; older ones leave

    // Set by Stop and the close, cleared by START and the single run; the timer worker sleeps on it.
    Event _stop;

    // ---- the caller holds _state_lock ----
    // One interval in whole seconds: drawn from the window's range, or the default interval without
    // a handle or an entry. Never fails: a draw that is not finite takes the default, conversions
    // saturate.
    std::int64_t _interval_seconds(std::optional<Hwnd> hwnd = std::nullopt) const;
    // Due time = now + max(6, interval).
    void _arm_locked(Hwnd hwnd, double now);
    // Whether the timer worker of `generation` may go on.
    bool _timer_current(std::uint64_t generation) const;

    // ---- each takes _state_lock itself ----
    void _arm_window(Hwnd hwnd);
    // The most overdue ticked window alone, or nothing; ticked windows without a due time are armed.
    std::vector<GameWindow> _due_windows();
    // One test-and-set of _busy: whether this caller now holds the run.
    bool _claim_run();
    bool running();
    bool busy();
};

}  // namespace app::run
