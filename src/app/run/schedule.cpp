// The due times: interval draws, arming, and the choice of the most overdue window.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "app/run/run_state.h"
#include "foundation/numbers.h"
#include "foundation/rng.h"
#include "os/clock.h"

namespace app::run {
namespace {

constexpr double kFallbackMinutes = 30.0;
constexpr std::int64_t kShortestWait = 6;

std::int64_t whole_seconds(double minutes) { return foundation::numbers::saturating_int(minutes * 60.0); }

}  // namespace

std::int64_t RunState::_interval_seconds(std::optional<Hwnd> hwnd) const {
    const double fallback_minutes =
        std::isfinite(_timer_default_minutes) && _timer_default_minutes > 0 ? _timer_default_minutes : kFallbackMinutes;
    const auto entry = !hwnd ? _timer_windows.end()
                             : std::find_if(_timer_windows.begin(), _timer_windows.end(),
                                            [&](const timer_window& row) { return row.window.hwnd == *hwnd; });
    if (entry == _timer_windows.end()) return whole_seconds(fallback_minutes);
    // [0, 1): the top of the range itself never comes out
    const double u = foundation::rng::uniform(0.0, std::nextafter(1.0, 0.0));
    const double minutes = entry->low + (entry->high - entry->low) * u;
    if (!std::isfinite(minutes)) return whole_seconds(fallback_minutes);
    return whole_seconds(minutes);
}

void RunState::_arm_locked(Hwnd hwnd, double now) {
    const std::int64_t wait = std::max(kShortestWait, _interval_seconds(hwnd));
    _next_by_hwnd[hwnd] = now + static_cast<double>(wait);
}

bool RunState::_timer_current(std::uint64_t generation) const {
    return _running && !_stop.is_set() && generation == _timer_generation;
}

void RunState::_arm_window(Hwnd hwnd) {
    std::lock_guard guard(_state_lock);
    _arm_locked(hwnd, os::monotonic());
}

std::vector<GameWindow> RunState::_due_windows() {
    std::lock_guard guard(_state_lock);
    const double now = os::monotonic();
    const timer_window* first = nullptr;
    double first_due = 0;
    for (const timer_window& row : _timer_windows) {
        if (!row.ticked) continue;
        const auto due = _next_by_hwnd.find(row.window.hwnd);
        if (due == _next_by_hwnd.end()) {
            _arm_locked(row.window.hwnd, now);  // armed now, never run in this pass
            continue;
        }
        if (due->second > now) continue;
        if (!first || std::tie(due->second, row.window.index) < std::tie(first_due, first->window.index)) {
            first = &row;
            first_due = due->second;
        }
    }
    if (!first) return {};
    return {first->window};
}

bool RunState::_claim_run() {
    std::lock_guard guard(_state_lock);
    if (_busy) return false;
    _busy = true;
    return true;
}

bool RunState::running() {
    std::lock_guard guard(_state_lock);
    return _running;
}

bool RunState::busy() {
    std::lock_guard guard(_state_lock);
    return _busy;
}

}  // namespace app::run
