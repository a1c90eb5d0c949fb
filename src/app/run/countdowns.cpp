// The schedule on the user-interface side: the copy the workers read, arming, the next window and
// the countdown label of every row.
#include <algorithm>
#include <tuple>

#include "app/palette.h"
#include "app/run/countdown.h"
#include "app/run/run_control.h"
#include "os/clock.h"

namespace app::run {

namespace palette = app::palette;

namespace {

// The handles of the ticked rows that the list holds.
std::vector<Hwnd> ticked_listed(settings::SettingsPanel& panel) {
    std::vector<Hwnd> handles;
    for (const auto& [hwnd, box] : panel._window_checks)
        if (box && box->get() && panel._withdraw_windows.contains(hwnd)) handles.push_back(hwnd);
    return handles;
}

}  // namespace

void RunControl::_arm_window(Hwnd hwnd) { _state->_arm_window(hwnd); }

void RunControl::_refresh_timer_windows() {
    // Everything is read before the copy is swapped: a read that fails keeps the last good copy.
    const std::vector<GameWindow> selected = _panel._selected_windows();
    const double default_minutes = _panel._default_interval_minutes();
    std::vector<timer_window> rows;
    for (const auto& [hwnd, listed] : _panel._withdraw_windows) {
        const auto chosen = std::find_if(selected.begin(), selected.end(), [&](const GameWindow& w) { return w.hwnd == hwnd; });
        timer_window row{chosen != selected.end() ? *chosen : listed, chosen != selected.end(), default_minutes,
                         default_minutes};
        try {
            std::tie(row.low, row.high) = _panel._window_minute_range(hwnd);
        } catch (const std::exception&) {
            // the default interval stands for a range that cannot be read
        }
        rows.push_back(std::move(row));
    }
    std::lock_guard guard(_state->_state_lock);
    _state->_timer_windows = std::move(rows);
    _state->_timer_default_minutes = default_minutes;
}

void RunControl::_arm_missing_window_timers() {
    _refresh_timer_windows();
    // One section, arming in place: the lock is not taken again.
    std::lock_guard guard(_state->_state_lock);
    const double now = os::monotonic();
    for (const timer_window& row : _state->_timer_windows)
        if (row.ticked && !_state->_next_by_hwnd.contains(row.window.hwnd)) _state->_arm_locked(row.window.hwnd, now);
}

std::pair<std::optional<GameWindow>, std::optional<double>> RunControl::_soonest_window() {
    std::vector<GameWindow> candidates;
    for (const Hwnd hwnd : ticked_listed(_panel)) candidates.push_back(*_panel._withdraw_windows.find(hwnd));
    std::optional<GameWindow> soonest;
    std::optional<double> soonest_due;
    std::lock_guard guard(_state->_state_lock);
    for (const GameWindow& window : candidates) {
        const auto due = _state->_next_by_hwnd.find(window.hwnd);
        if (due == _state->_next_by_hwnd.end()) continue;
        if (!soonest_due || due->second < *soonest_due) {
            soonest = window;
            soonest_due = due->second;
        }
    }
    return {soonest, soonest_due};
}

void RunControl::_update_window_countdowns() {
    _refresh_timer_windows();
    const std::vector<Hwnd> selected = ticked_listed(_panel);
    std::optional<Hwnd> active;
    bool timer_mode = false;
    std::map<Hwnd, double> due_times;
    {
        std::lock_guard guard(_state->_state_lock);
        active = _state->_active_hwnd;
        timer_mode = _state->_running;
        due_times = _state->_next_by_hwnd;
    }
    const double now = os::monotonic();
    const auto labels = _panel._window_countdowns;  // a rebuild may replace the rows meanwhile
    for (const auto& [hwnd, label] : labels) {
        if (!label) continue;
        const bool is_selected = std::find(selected.begin(), selected.end(), hwnd) != selected.end();
        const auto due = due_times.find(hwnd);
        std::string text;
        QString colour;
        if (active == hwnd) {
            text = "รันอยู่";
            colour = palette::gold;
        } else if (timer_mode && is_selected && due != due_times.end()) {
            text = "เหลือ " + _format_countdown(std::max(0.0, due->second - now));
            colour = palette::teal;
        } else {
            text = "รอบละ " + _panel._window_range_label(hwnd);
            colour = is_selected ? palette::gold : palette::muted;
        }
        // The colour last given is kept on the label: a label is touched only when something changed.
        const QString shown = QString::fromStdString(text);
        if (label->cget("text") == shown && label->property("countdown_colour").toString() == colour) continue;
        label->configure({.text = shown, .text_color = colour});
        label->setProperty("countdown_colour", colour);
    }
}

}  // namespace app::run
