// The run control's construction and its commands: START, Stop, the toggle and the single run.
#include "app/run/run_control.h"

#include "app/palette.h"
#include "app/run/countdown.h"
#include "app/run/storage_run.h"
#include "foundation/config.h"
#include "foundation/control.h"
#include "os/clock.h"

namespace app::run {

namespace control = foundation::control;

namespace {

constexpr const char* kBusyRefusal = "กำลังเก็บของอยู่ รอให้รอบนี้จบก่อน";
constexpr const char* kNothingTicked = "ยังไม่ได้ติ๊กจอเกม";
constexpr double kRetireWait = 1.5;

}  // namespace

void UiLink::post(std::function<void(RunControl&)> work, int ms) const {
    queue_->post(ms, [alive = alive_, control = control_, work = std::move(work)] {
        // Drained on the user-interface thread, where the run control is also destroyed.
        if (!alive.expired()) work(*control);
    });
}

RunControl::RunControl(qt_face::CTk& window, settings::SettingsPanel& panel, Append append, SetStatus set_status)
    : _append(std::move(append)), _set_status(std::move(set_status)), _window(window), _panel(panel) {}

RunControl::~RunControl() = default;

RunContext RunControl::_context() { return {_state, _logs, UiLink(_window.later_queue(), _alive, this), visit}; }

void RunControl::_later(int ms, std::function<void(RunControl&)> work) {
    UiLink(_window.later_queue(), _alive, this).post(std::move(work), ms);
}

bool RunControl::running() { return _state->running(); }

bool RunControl::busy() { return _state->busy(); }

QString RunControl::_toggle_label(bool running) {
    std::string key = foundation::config::HOTKEY_TOGGLE.get();
    if (key.empty()) key = "F9";
    return QString::fromStdString((running ? "STOP  (" : "START  (") + key + ")");
}

void RunControl::_set_start_face(bool running) {
    if (!start_btn) return;
    namespace palette = app::palette;
    start_btn->configure({.text = _toggle_label(running),
                          .fg_color = running ? palette::stop : palette::start,
                          .hover_color = running ? palette::stop_hover : palette::start_hover,
                          .text_color = running ? palette::text : palette::on_gold});
}

void RunControl::toggle() {
    bool something_runs = false;
    {
        std::lock_guard guard(_state->_state_lock);
        something_runs = _state->_running || _state->_busy;
    }
    if (something_runs)
        stop();
    else
        start();
}

bool RunControl::_refused_by_size(const std::vector<GameWindow>& windows) {
    const std::vector<std::string> lines = _panel._blocked_by_size(windows);
    if (lines.empty()) return false;
    for (const std::string& line : lines) _append(line);
    _append("ยังไม่เริ่ม เพราะขนาดจอยังไม่ใช่ 1024x768");
    return true;
}

void RunControl::start() {
    try {
        _start_steps();
    } catch (const std::exception& exc) {
        // Whatever step failed, nothing is left half started: timer mode off, the worker told to leave.
        _append(std::string("เริ่มไม่สำเร็จ — ") + exc.what());
        {
            std::lock_guard guard(_state->_state_lock);
            _state->_running = false;
        }
        _state->_stop.set();
        try {
            _set_start_face(false);
        } catch (...) {
        }
    }
}

void RunControl::_start_steps() {
    _reset_stale_run();
    if (busy()) {
        _append(kBusyRefusal);
        return;
    }
    if (const std::vector<GameWindow> picked = _panel._selected_windows(); picked.empty()) {
        _append(kNothingTicked);
        return;
    } else if (_refused_by_size(picked)) {
        return;
    }
    _panel._persist();
    settings::run_options snapshot = _panel._capture_run_options();
    _retire_timer_worker();
    {
        std::lock_guard guard(_state->_state_lock);
        _state->_run_options = std::move(snapshot);
        _state->_running = true;
    }
    _state->_stop.clear();
    control::reset_stop();
    _set_start_face(true);
    _set_status("กำลังทำงาน", app::palette::teal);
    if (round_label) round_label->configure({.text = "เริ่มนับเวลาแล้ว"});

    {
        std::lock_guard guard(_state->_state_lock);
        _state->_next_by_hwnd.clear();
    }
    std::vector<std::string> armed;
    for (const GameWindow& window : _panel._selected_windows()) {
        _arm_window(window.hwnd);
        armed.push_back(_panel._window_label(window) + " ทุก " + _panel._window_range_label(window.hwnd));
    }
    std::string started = "เริ่มแล้ว — ";
    if (armed.empty()) {
        started += std::to_string(_panel._selected_windows().size()) + " จอ";
    } else {
        for (std::size_t i = 0; i < armed.size(); ++i) started += (i ? " · " : "") + armed[i];
    }
    _append(started);

    if (const auto [window, due] = _soonest_window(); window && due && step_label) {
        const std::string left = _format_countdown(*due - os::monotonic());
        step_label->configure({.text = QString::fromStdString("รอจอ " + std::to_string(window->index) + " อีก " + left)});
    }

    std::uint64_t generation = 0;
    {
        std::lock_guard guard(_state->_state_lock);
        generation = _state->_timer_generation;
    }
    _worker = Worker([context = _context(), generation] { _loop(context, generation); });
}

// The previous timer worker is told to leave and given a moment to do so: it is only waiting, or
// finishing a run's clean-up, since nothing is busy. Never two timer workers: one that has not left
// by then leaves at its next pass, its generation being old.
void RunControl::_retire_timer_worker() {
    {
        std::lock_guard guard(_state->_state_lock);
        ++_state->_timer_generation;
    }
    if (!_worker.alive()) return;
    _state->_stop.set();
    _worker.wait(kRetireWait);
    _worker = Worker();
}

void RunControl::stop() {
    {
        std::lock_guard guard(_state->_state_lock);
        _state->_running = false;
        _state->_next_by_hwnd.clear();
    }
    _state->_stop.set();
    control::request_stop();
    _set_start_face(false);
    if (busy()) {
        _set_status("กำลังหยุด...", app::palette::gold);
        if (step_label) step_label->configure({.text = "สั่งหยุดแล้ว รอให้รอบนี้จบ"});
        _append("หยุดแล้ว รอให้รอบนี้จบ");
    } else {
        _set_status("หยุดแล้ว", app::palette::muted);
        _append("หยุดแล้ว");
    }
    if (round_label) round_label->configure({.text = "หยุดนับเวลาแล้ว"});
    {
        std::lock_guard guard(_state->_state_lock);
        _state->_active_hwnd.reset();
    }
    _update_window_countdowns();
}

void RunControl::_reset_stale_run() {
    bool stale = false;
    {
        std::lock_guard guard(_state->_state_lock);
        stale = _state->_busy && !_storage_worker.alive() && !_worker.alive();
        if (stale) _state->_busy = false;
    }
    if (stale) control::reset_stop();
}

void RunControl::run_once() {
    bool claimed = false;
    try {
        _run_once_steps(claimed);
    } catch (const std::exception& exc) {
        if (claimed) {
            // only a claim of its own is given back: another run's stays
            std::lock_guard guard(_state->_state_lock);
            _state->_busy = false;
        }
        _append(std::string("เริ่มเก็บครั้งเดียวไม่สำเร็จ — ") + exc.what());
    }
}

void RunControl::_run_once_steps(bool& claimed) {
    _reset_stale_run();
    if (busy()) {
        _append(kBusyRefusal);
        return;
    }
    _panel._persist();
    settings::run_options snapshot = _panel._capture_run_options();
    {
        std::lock_guard guard(_state->_state_lock);
        _state->_run_options = std::move(snapshot);
    }
    const std::vector<GameWindow> picked = _panel._selected_windows();
    if (picked.empty()) {
        _append(kNothingTicked);
        return;
    }
    if (_refused_by_size(picked)) return;
    // Claimed before the stop is cleared: a refused single run leaves the user's stop in force.
    if (!_state->_claim_run()) {
        _append(kBusyRefusal);
        return;
    }
    claimed = true;
    _state->_stop.clear();
    control::reset_stop();
    _set_start_face(true);
    _append("เก็บของครั้งเดียวบน " + std::to_string(picked.size()) + " จอ");
    _storage_worker = Worker([context = _context(), picked] { _run_storage(context, picked); });
}

}  // namespace app::run
