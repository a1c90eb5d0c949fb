// START, Stop, the toggle, the single run and the end of a run, in each of the six states of the
// run control; the checks before a run; the stale busy state.
#include <gtest/gtest.h>

#include <optional>

#include "foundation/control.h"
#include "run_fixture.h"

namespace app_test {
namespace {

namespace palette = app::palette;
using Hold = ScriptedVisits::Hold;

enum class State { idle, timer_waiting, timer_run, single_run, single_in_timer, stopping };
enum class Action { toggle, start, stop, run_once, run_end };

const char* name(State state) {
    constexpr const char* names[] = {"idle", "timer waiting", "timer run", "single run", "single run in timer mode",
                                     "stopping"};
    return names[static_cast<int>(state)];
}
const char* name(Action action) {
    constexpr const char* names[] = {"toggle", "START", "Stop", "single run", "run end"};
    return names[static_cast<int>(action)];
}

using Status = std::pair<std::string, QString>;

struct Cell {
    State state;
    Action action;
    bool running;
    bool busy;
    bool stop_face;                   // the start button reads STOP
    std::optional<Status> status;     // none: unchanged
    std::vector<std::string> lines;   // logged by the action (a run's end: among the lines)
    bool stop_requested = false;      // the process-wide stop afterwards
};

const std::string kBusy = "กำลังเก็บของอยู่ รอให้รอบนี้จบก่อน";
const std::string kStarted = "เริ่มแล้ว — จอ 1 ทุก 30 นาที";
const std::string kOnce = "เก็บของครั้งเดียวบน 1 จอ";
const Status kWorking{"กำลังทำงาน", palette::teal};
const Status kStopping{"กำลังหยุด...", palette::gold};
const Status kStopped{"หยุดแล้ว", palette::muted};
const Status kNextRound{"รอรอบถัดไป", palette::teal};
const std::vector<std::string> kStopBusy{"หยุดแล้ว รอให้รอบนี้จบ"};

// clang-format off
const Cell kCells[] = {
    // state                   action            running busy  STOP   status      lines          stop
    {State::idle,            Action::toggle,   true,  false, true,  kWorking,   {kStarted}},
    {State::idle,            Action::start,    true,  false, true,  kWorking,   {kStarted}},
    {State::idle,            Action::stop,     false, false, false, kStopped,   {"หยุดแล้ว"},   true},
    {State::idle,            Action::run_once, false, true,  true,  {},         {kOnce}},
    {State::idle,            Action::run_end,  false, false, false, {},         {}},
    {State::timer_waiting,   Action::toggle,   false, false, false, kStopped,   {"หยุดแล้ว"},   true},
    {State::timer_waiting,   Action::start,    true,  false, true,  kWorking,   {kStarted}},
    {State::timer_waiting,   Action::stop,     false, false, false, kStopped,   {"หยุดแล้ว"},   true},
    {State::timer_waiting,   Action::run_once, true,  true,  true,  {},         {kOnce}},
    {State::timer_waiting,   Action::run_end,  true,  false, true,  {},         {}},
    {State::timer_run,       Action::toggle,   false, true,  false, kStopping,  kStopBusy,     true},
    {State::timer_run,       Action::start,    true,  true,  true,  {},         {kBusy}},
    {State::timer_run,       Action::stop,     false, true,  false, kStopping,  kStopBusy,     true},
    {State::timer_run,       Action::run_once, true,  true,  true,  {},         {kBusy}},
    {State::timer_run,       Action::run_end,  true,  false, true,  kNextRound, {"สำเร็จ — จอ 1: สำเร็จ"}},
    {State::single_run,      Action::toggle,   false, true,  false, kStopping,  kStopBusy,     true},
    {State::single_run,      Action::start,    false, true,  true,  {},         {kBusy}},
    {State::single_run,      Action::stop,     false, true,  false, kStopping,  kStopBusy,     true},
    {State::single_run,      Action::run_once, false, true,  true,  {},         {kBusy}},
    {State::single_run,      Action::run_end,  false, false, false, Status{"พร้อมเริ่ม", palette::green},
                                                                               {"สำเร็จ — จอ 1: สำเร็จ"}},
    {State::single_in_timer, Action::toggle,   false, true,  false, kStopping,  kStopBusy,     true},
    {State::single_in_timer, Action::start,    true,  true,  true,  {},         {kBusy}},
    {State::single_in_timer, Action::stop,     false, true,  false, kStopping,  kStopBusy,     true},
    {State::single_in_timer, Action::run_once, true,  true,  true,  {},         {kBusy}},
    {State::single_in_timer, Action::run_end,  true,  false, true,  kNextRound, {"สำเร็จ — จอ 1: สำเร็จ"}},
    {State::stopping,        Action::toggle,   false, true,  false, kStopping,  kStopBusy,     true},
    {State::stopping,        Action::start,    false, true,  false, {},         {kBusy},       true},
    {State::stopping,        Action::stop,     false, true,  false, kStopping,  kStopBusy,     true},
    // refused, and the user's stop stays in force
    {State::stopping,        Action::run_once, false, true,  false, {},         {kBusy},       true},
    {State::stopping,        Action::run_end,  false, false, false, kStopped,   {"หยุดแล้ว — จอ 1: หยุดแล้ว"}, true},
};
// clang-format on

class RunStates : public RunTest, public ::testing::WithParamInterface<State> {
protected:
    void SetUp() override {
        game = client(16);
        open();
        tick_all();
        visits.script(1, ScriptedVisits::holding(Hold::ignoring_stop));
    }

    void enter(State state) {
        const std::size_t visited = visits.count();
        const auto until_visiting = [&] { ASSERT_TRUE(pump_until([&] { return visits.count() == visited + 1; })); };
        switch (state) {
            case State::idle: break;
            case State::timer_waiting: ui->run.start(); break;
            case State::timer_run:
                ui->run.start();
                due_now(game.hwnd);
                until_visiting();
                break;
            case State::single_run:
                ui->run.run_once();
                until_visiting();
                break;
            case State::single_in_timer:
                ui->run.start();
                ui->run.run_once();
                until_visiting();
                break;
            case State::stopping:
                ui->run.run_once();
                until_visiting();
                ui->run.stop();
                // the visit ignores the stop and, once let go, reports itself stopped
                visits.script(1, ScriptedVisits::answering({.success = false, .message = "", .cancelled = true}, Hold::ignoring_stop));
                break;
        }
        ASSERT_TRUE(until_pumped());  // the run's own lines reach the log before the action
    }

    void act(Action action) {
        switch (action) {
            case Action::toggle: ui->run.toggle(); break;
            case Action::start: ui->run.start(); break;
            case Action::stop: ui->run.stop(); break;
            case Action::run_once: ui->run.run_once(); break;
            case Action::run_end:
                visits.release();
                ASSERT_TRUE(until_run_ended());
                break;
        }
    }

    // Back to idle for the next cell.
    void leave() {
        visits.release();
        ui->run.stop();
        ASSERT_TRUE(until_run_ended());
        visits.hold_again();
        visits.script(1, ScriptedVisits::holding(Hold::ignoring_stop));
        foundation::control::reset_stop();
    }

    sim::GameClientWindow game;
};

TEST_P(RunStates, EveryActionFromThisState) {
    const State state = GetParam();
    for (const Cell& cell : kCells) {
        if (cell.state != state) continue;
        SCOPED_TRACE(std::string(name(state)) + " + " + name(cell.action));
        enter(state);
        if (HasFatalFailure()) return;
        const std::size_t lines_before = ui->log.size();
        const std::size_t statuses_before = ui->statuses.size();
        act(cell.action);
        if (HasFatalFailure()) return;

        EXPECT_EQ(running(), cell.running);
        EXPECT_EQ(busy(), cell.busy);
        EXPECT_EQ(ui->start_btn->text(), app::run::RunControl::_toggle_label(cell.stop_face));
        if (cell.status) {
            ASSERT_GT(ui->statuses.size(), statuses_before);
            EXPECT_EQ(ui->statuses.back(), *cell.status);
        } else if (cell.action != Action::run_end) {
            EXPECT_EQ(ui->statuses.size(), statuses_before);
        }
        const std::vector<std::string> logged(ui->log.begin() + static_cast<std::ptrdiff_t>(lines_before), ui->log.end());
        if (cell.action == Action::run_end) {
            for (const std::string& line : cell.lines)
                EXPECT_NE(std::find(logged.begin(), logged.end(), line), logged.end()) << line;
        } else {
            EXPECT_EQ(logged, cell.lines);
        }
        EXPECT_EQ(foundation::control::stop_requested(), cell.stop_requested);
        if (cell.action == Action::start && cell.lines == std::vector<std::string>{kStarted}) {
            EXPECT_EQ(ui->round_label->cget("text"), "เริ่มนับเวลาแล้ว");
        }
        if (cell.action == Action::stop) {
            EXPECT_EQ(ui->round_label->cget("text"), "หยุดนับเวลาแล้ว");
        }
        if (cell.status == kStopping) {
            EXPECT_EQ(ui->step_label->cget("text"), "สั่งหยุดแล้ว รอให้รอบนี้จบ");
        }
        leave();
        if (HasFatalFailure()) return;
    }
}

std::string test_name(const ::testing::TestParamInfo<State>& info) {
    constexpr const char* names[] = {"Idle", "TimerWaiting", "TimerRun", "SingleRun", "SingleRunInTimerMode", "Stopping"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(App, RunStates,
                         ::testing::Values(State::idle, State::timer_waiting, State::timer_run, State::single_run,
                                           State::single_in_timer, State::stopping),
                         test_name);

class RunChecks : public RunTest {};

TEST_F(RunChecks, NothingTickedStartsNothingButTheSingleRunHasSaved) {
    const auto game = client(16);
    open();
    untick(game.hwnd);
    ui->run.start();
    EXPECT_EQ(ui->log.back(), "ยังไม่ได้ติ๊กจอเกม");
    EXPECT_FALSE(settings_written());
    EXPECT_FALSE(running());

    ui->run.run_once();
    EXPECT_EQ(ui->log.back(), "ยังไม่ได้ติ๊กจอเกม");
    EXPECT_TRUE(settings_written());
    EXPECT_FALSE(busy());
    EXPECT_EQ(ui->start_btn->text(), "START  (F9)");
}

TEST_F(RunChecks, AWindowOfTheWrongSizeIsRefused) {
    const auto game = client(16);
    open();
    tick_all();
    desktop.move_window(game.hwnd, {16, 40, 16 + 1280, 40 + 720});
    for (const auto command : {&app::run::RunControl::start, &app::run::RunControl::run_once}) {
        ui->log.clear();
        (ui->run.*command)();
        EXPECT_EQ(ui->log, (std::vector<std::string>{"จอ 1 เป็น 1280x720 ตั้งในเกมเป็น 1024x768 แล้วทำสเกล Windows เป็น 100%",
                                                     "ยังไม่เริ่ม เพราะขนาดจอยังไม่ใช่ 1024x768"}));
        EXPECT_FALSE(running());
        EXPECT_FALSE(busy());
    }
    EXPECT_EQ(visits.count(), 0u);
}

TEST_F(RunChecks, AStartThatFailsLeavesNothingStarted) {
    const auto game = client(16);
    open();
    tick_all();
    desktop.close_window(game.hwnd);  // still listed: the list rescans every 5 s
    ui->run.start();
    ASSERT_FALSE(ui->log.empty());
    EXPECT_TRUE(ui->log.back().starts_with("เริ่มไม่สำเร็จ — ")) << ui->log.back();
    EXPECT_FALSE(running());
    EXPECT_TRUE(ui->run._state->_stop.is_set());
    EXPECT_EQ(ui->start_btn->text(), "START  (F9)");

    ui->run.run_once();
    EXPECT_TRUE(ui->log.back().starts_with("เริ่มเก็บครั้งเดียวไม่สำเร็จ — ")) << ui->log.back();
    EXPECT_FALSE(busy());
}

TEST_F(RunChecks, AStaleBusyStateIsClearedByTheSingleRunWhileTheToggleStops) {
    client(16);
    open();
    tick_all();
    {
        std::lock_guard guard(state()._state_lock);
        state()._busy = true;  // left behind by a run whose worker is gone
    }
    foundation::control::request_stop();
    ui->run.toggle();
    EXPECT_EQ(ui->log.back(), "หยุดแล้ว รอให้รอบนี้จบ");
    EXPECT_TRUE(busy());

    ui->run.run_once();
    EXPECT_EQ(ui->log.back(), "เก็บของครั้งเดียวบน 1 จอ");
    ASSERT_TRUE(until_run_ended());
    EXPECT_EQ(visits.count(), 1u);
    EXPECT_TRUE(logged("สำเร็จ — จอ 1: สำเร็จ"));
}

}  // namespace
}  // namespace app_test
