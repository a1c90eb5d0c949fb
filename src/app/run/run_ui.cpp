// The storage run's user-interface side: the callbacks a run posts (its start, the options grab,
// each window's switch) and its end, all on the user-interface thread.
#include <exception>

#include "app/palette.h"
#include "app/run/run_control.h"
#include "flows/focus.h"
#include "foundation/progress.h"

namespace app::run {

namespace progress = foundation::progress;
namespace palette = app::palette;

namespace {

// Ends a hand-shake on every way out of its callback.
class HandshakeEnd {
public:
    explicit HandshakeEnd(Handshake& handshake) : handshake_(handshake) {}
    ~HandshakeEnd() { handshake_.end(answered); }
    HandshakeEnd(const HandshakeEnd&) = delete;
    HandshakeEnd& operator=(const HandshakeEnd&) = delete;
    bool answered = true;

private:
    Handshake& handshake_;
};

}  // namespace

void RunControl::_show_run_started() {
    _set_status("กำลังเก็บของเข้าคลัง", palette::gold);
    _lower_ui();
}

void RunControl::grab_options(OptionsGrab& grab) {
    if (!grab.done.begin()) return;  // the run stopped waiting: its options are its own now
    HandshakeEnd end(grab.done);
    end.answered = false;
    try {
        grab.fresh = _panel._capture_run_options();
        _panel._apply_withdraw_config();
        _panel._apply_store_config();
        end.answered = true;
    } catch (const std::exception& error) {
        progress::error_line(error.what());  // a line of the run's log
    }
}

void RunControl::_switch_game_window(const GameWindow& window, Handshake& done) {
    if (!done.begin()) return;  // the run made its own attempt
    HandshakeEnd end(done);
    const std::string number = std::to_string(window.index);
    try {
        _lower_ui();
        flows::actions::step("สลับไปจอ " + number);
        flows::actions::activate_window(window);
    } catch (const std::exception& error) {
        progress::line("สลับไปจอ " + number + " ไม่สำเร็จ — " + error.what());
    }
}

void RunControl::_lower_ui() {
    try {
        _window.attributes("-topmost", false);
        _window.lower();
    } catch (...) {
    }
}

void RunControl::_restore_ui() {
    try {
        _window.lift();
    } catch (...) {
    }
}

void RunControl::_finish_run(const std::string& message, bool success, bool cancelled) {
    _restore_ui();
    const bool timer_mode = running();
    if (!timer_mode) _set_start_face(false);
    if (cancelled) {
        _set_status("หยุดแล้ว", palette::muted);
        _append("หยุดแล้ว — " + message);
        return;
    }
    _set_status(timer_mode ? "รอรอบถัดไป" : "พร้อมเริ่ม", timer_mode ? palette::teal : success ? palette::green : palette::red);
    _append((success ? "สำเร็จ — " : "ไม่สำเร็จ — ") + message);
}

}  // namespace app::run
