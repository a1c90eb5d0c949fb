// The run control's part of closing the main window: everything stopped and released, the
// settings saved before and after, whatever fails on the way.
#include "app/run/run_control.h"
#include "foundation/control.h"
#include "input/recovery.h"

namespace app::run {

namespace {

constexpr double kWorkerWait = 1.5;

template <class Step>
void ignoring_errors(Step step) noexcept {
    try {
        step();
    } catch (...) {
    }
}

}  // namespace

void RunControl::close() {
    ignoring_errors([&] { _panel._persist(); });
    {
        std::lock_guard guard(_state->_state_lock);
        _state->_running = false;
        ++_state->_timer_generation;
    }
    _state->_stop.set();
    foundation::control::request_stop();
    ignoring_errors([&] {
        if (_hotkey) _hotkey->stop();
        if (_unstick_hotkey) _unstick_hotkey->stop();
    });
    for (Worker* worker : {&_storage_worker, &_worker}) {
        if (worker->alive() && !worker->on_this_thread()) worker->wait(kWorkerWait);
        *worker = Worker();  // one still running is let go; the process does not wait for it
    }
    input::shutdown_hardware();
    ignoring_errors([&] { _panel._persist(); });
}

}  // namespace app::run
