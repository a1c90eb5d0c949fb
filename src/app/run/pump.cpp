// The log pump: every 200 ms the user-interface thread drains the log queue into the log, shows
// the current step, and refreshes the countdowns and the next-window line. A pass that fails is
// told once and the pump goes on.
#include <QRegularExpression>

#include <exception>

#include "app/run/run_control.h"

namespace app::run {

namespace {

constexpr int kPumpMs = 200;
const QString kStepMark = QStringLiteral("ขั้น:");
const QString kImagePollMark = QStringLiteral("ยืนยันภาพ ");
const QString kImagePollLeft = QStringLiteral("เหลือ");

// Every line break that text-line splitting knows: CR LF as one, then each single one.
const QRegularExpression kLineBreak(QStringLiteral("\r\n|[\n\r\v\f\x1c\x1d\x1e\u0085\u2028\u2029]"));

bool blank(QChar c) { return c.isSpace() || (c.unicode() >= 0x1C && c.unicode() <= 0x1F); }

QString trimmed(const QString& line) {
    qsizetype from = 0;
    qsizetype to = line.size();
    while (from < to && blank(line[from])) ++from;
    while (to > from && blank(line[to - 1])) --to;
    return line.mid(from, to - from);
}

std::string error_text(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

void RunControl::start_pump() {
    _later(kPumpMs, [](RunControl& control) { control._tick(); });
}

void RunControl::_tick() {
    bool failed = false;
    const auto guarded = [&](auto step) {
        try {
            step();
        } catch (...) {
            failed = true;
            _report_tick_failure(error_text(std::current_exception()));
        }
    };
    guarded([&] { _drain_logs(); });
    bool timer_mode = false;
    bool run_busy = false;
    {
        std::lock_guard guard(_state->_state_lock);
        timer_mode = _state->_running;
        run_busy = _state->_busy;
    }
    guarded([&] { _update_window_countdowns(); });
    guarded([&] { _set_round_label(timer_mode, run_busy); });
    if (!failed) _tick_failing = false;
    _later(kPumpMs, [](RunControl& control) { control._tick(); });
}

void RunControl::_drain_logs() {
    while (std::optional<std::string> item = _logs->take()) {
        for (const QString& piece : QString::fromStdString(*item).split(kLineBreak)) {
            const QString line = trimmed(piece);
            if (line.isEmpty()) continue;
            if (line.startsWith(kImagePollMark) && line.contains(kImagePollLeft)) continue;
            if (line.startsWith(kStepMark) && step_label) step_label->configure({.text = trimmed(line.mid(kStepMark.size()))});
            _append(line.toStdString());
        }
    }
}

void RunControl::_set_round_label(bool timer_mode, bool run_busy) {
    std::optional<GameWindow> next;
    if (timer_mode) next = _soonest_window().first;
    if (!round_label) return;
    if (timer_mode && !run_busy && next)
        round_label->configure({.text = QString::fromStdString("จอถัดไปคือ " + _panel._window_label(*next))});
    else if (run_busy)
        round_label->configure({.text = "กำลังเก็บของเข้าคลัง"});
}

void RunControl::_report_tick_failure(const std::string& text) {
    if (_tick_failing) return;
    _tick_failing = true;
    try {
        _append("อัปเดตหน้าต่างไม่สำเร็จ — " + text);
    } catch (...) {
        // the log itself failed: nothing more to tell it with
    }
}

}  // namespace app::run
