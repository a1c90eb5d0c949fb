// The storage run: the order of its windows, stops, failing visits, each window's options, the
// pause after each window, the re-arm after a timed visit, the hand-shakes with a user-interface
// thread that answers late or not at all, and what every end leaves behind.
#include <gtest/gtest.h>

#include <filesystem>

#include "../support/scoped_setting.h"
#include "foundation/config.h"
#include "foundation/window_discovery.h"
#include "run_fixture.h"

namespace app_test {
namespace {

namespace config = foundation::config;
using Hold = ScriptedVisits::Hold;
using app::settings::run_options;
using app::settings::window_run_options;

class StorageRun : public RunTest {
protected:
    // Three clients left to right, numbered 1, 2, 3.
    void three_clients() {
        for (const int x : {16, 700, 1400}) games.push_back(client(x));
    }
    // The last summary the run logged.
    std::string summary() const {
        for (auto line = ui->log.rbegin(); line != ui->log.rend(); ++line)
            if (line->starts_with("สำเร็จ — ") || line->starts_with("ไม่สำเร็จ — ") || line->starts_with("หยุดแล้ว — "))
                return *line;
        return "";
    }
    void run_once_to_the_end() {
        ui->run.run_once();
        ASSERT_TRUE(pump_until([&] { return busy(); }, 1));
        ASSERT_TRUE(until_run_ended());
    }

    std::vector<sim::GameClientWindow> games;
};

TEST_F(StorageRun, VisitsTheWindowsInTheirNumbersOrder) {
    three_clients();
    // The list gets them as 3, 1, 2.
    open({.hotkeys = false, .discovery = [] {
              const auto found = foundation::window::find_game_windows();
              return std::vector<GameWindow>{found[2], found[0], found[1]};
          }});
    tick_all();
    ASSERT_EQ(ui->panel._selected_windows()[0].index, 3);
    run_once_to_the_end();
    EXPECT_EQ(visits.visited(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(summary(), "สำเร็จ — จอ 1: สำเร็จ | จอ 2: สำเร็จ | จอ 3: สำเร็จ");
    EXPECT_EQ(ui->statuses.back(), (std::pair<std::string, QString>{"พร้อมเริ่ม", app::palette::green}));
    EXPECT_TRUE(logged("ขั้น: เริ่มจอ 2 · ทำจบจอนี้ก่อน แล้วค่อยไปจออื่น · ทุก 30 นาที"));
    EXPECT_TRUE(logged("ขั้น: จบจอ 3"));
    expect_clean_end();
}

TEST_F(StorageRun, AStopBeforeTheFirstWindowVisitsNothing) {
    three_clients();
    open();
    tick_all();
    ui->run.run_once();
    ui->run.stop();  // before the run's first hand-shake is answered
    ASSERT_TRUE(until_run_ended());
    EXPECT_EQ(visits.count(), 0u);
    EXPECT_EQ(summary(), "หยุดแล้ว — หยุดแล้ว");
    EXPECT_EQ(ui->statuses.back(), (std::pair<std::string, QString>{"หยุดแล้ว", app::palette::muted}));
    EXPECT_TRUE(logged("ขั้น: หยุดแล้ว"));
    EXPECT_EQ(ui->step_label->cget("text"), "หยุดแล้ว");
    expect_clean_end();
}

TEST_F(StorageRun, AStopDuringTheSecondOfThreeEndsTheRunThere) {
    three_clients();
    visits.script(2, ScriptedVisits::holding(Hold::until_released));
    open();
    tick_all();
    ui->run.run_once();
    ASSERT_TRUE(pump_until([&] { return visits.count() == 2; }));
    ui->run.stop();
    ASSERT_TRUE(until_run_ended());
    EXPECT_EQ(visits.visited(), (std::vector<int>{1, 2}));
    EXPECT_EQ(summary(), "หยุดแล้ว — จอ 1: สำเร็จ | จอ 2: หยุดแล้ว");
    expect_clean_end();
}

TEST_F(StorageRun, AFailingOrRaisingVisitFailsOnlyItsWindow) {
    three_clients();
    visits.script(1, ScriptedVisits::raising("ระบบขัดข้อง"));
    visits.script(2, ScriptedVisits::answering({.success = true, .message = "", .cancelled = false}));
    visits.script(3, ScriptedVisits::answering({.success = false, .message = "", .cancelled = false}));
    open();
    tick_all();
    const std::size_t key_ups = desktop.input_log().size();
    run_once_to_the_end();
    EXPECT_EQ(visits.visited(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(logged("จอ 1 มีปัญหา — ระบบขัดข้อง จะข้ามไปจอถัดไป"));
    EXPECT_EQ(summary(), "ไม่สำเร็จ — จอ 1: มีปัญหา — ระบบขัดข้อง | จอ 2: สำเร็จ | จอ 3: ไม่สำเร็จ");
    EXPECT_EQ(ui->statuses.back(), (std::pair<std::string, QString>{"พร้อมเริ่ม", app::palette::red}));
    EXPECT_GT(desktop.input_log().size(), key_ups);  // the modifier keys were let go
    expect_clean_end();
}

TEST_F(StorageRun, EachWindowVisitsWithItsOwnHotbarPresses) {
    for (const int x : {16, 1072}) games.push_back(client(x));
    const std::string saved = R"({"use_item_by_index": [1, 2], "use_item_times_by_index": {"1": 2, "2": 5}})";
    foundation::files::write_all(settings_path(), foundation::files::Bytes(saved.begin(), saved.end()));
    open();
    tick_all();
    run_once_to_the_end();
    const std::vector<VisitCall> calls = visits.calls();
    ASSERT_EQ(calls.size(), 2u);
    for (const auto& [call, times] : {std::pair{calls[0], 2}, {calls[1], 5}}) {
        EXPECT_EQ(call.use_item_times, times) << call.index;
        EXPECT_EQ(call.item_times_setting, times) << call.index;
    }
    EXPECT_TRUE(logged("จอ 2 ติ๊กใช้ Ctrl+7 จะกด Ctrl+7 จำนวน 5 ครั้งหลังปิด Auto Battle"));
}

TEST_F(StorageRun, TheRunPausesAfterEveryWindowItVisited) {
    for (const int x : {16, 1072}) games.push_back(client(x));
    visits.script(1, ScriptedVisits::holding(Hold::until_released));
    open();
    tick_all();
    ui->run.run_once();
    ASSERT_TRUE(pump_until([&] { return visits.count() == 1; }));
    desktop.activate(games[1].hwnd);  // already in front: its switch takes no time of its own
    const double released = os::monotonic();
    visits.release();
    ASSERT_TRUE(pump_until([&] { return visits.count() == 2; }));
    ASSERT_TRUE(blocked_until([&] { return !busy(); }));  // the run needs nothing of this thread to end
    const double ended = os::monotonic();
    const double second = visits.calls()[1].started;
    EXPECT_GE(second - released, 0.35);
    EXPECT_GE(ended - second, 0.35) << "after the last window too";
    ASSERT_TRUE(until_run_ended());
    expect_clean_end();
}

TEST_F(StorageRun, InTimerModeTheDueTimeThatStaysIsDrawnAtTheEndOfTheVisit) {
    games.push_back(client(16));
    visits.script(1, ScriptedVisits::holding(Hold::until_released));
    open();
    tick_all();
    ui->run.start();
    due_now(games[0].hwnd);
    ASSERT_TRUE(pump_until([&] { return visits.count() == 1; }));
    {
        std::lock_guard guard(state()._state_lock);
        const double started = visits.calls()[0].started;
        EXPECT_LE(state()._next_by_hwnd.at(games[0].hwnd), started + 1800);  // armed right before it
        EXPECT_GT(state()._next_by_hwnd.at(games[0].hwnd), started + 1790);
        state()._next_by_hwnd[games[0].hwnd] = os::monotonic() + 1e6;
    }
    const double released = os::monotonic();
    visits.release();
    ASSERT_TRUE(until_run_ended());
    std::lock_guard guard(state()._state_lock);
    EXPECT_GE(state()._next_by_hwnd.at(games[0].hwnd), released + 1800);
    EXPECT_LE(state()._next_by_hwnd.at(games[0].hwnd), os::monotonic() + 1800);
}

// The run takes its options from the snapshot of the start when the user-interface thread does not
// answer in time; the late grab then changes nothing.
class LateOptions : public StorageRun {
protected:
    void SetUp() override {
        games.push_back(client(16));
        games.push_back(client(1072));
        open();
        tick_all();
        ui->run.start();
    }
    // Lets the timer run window 1 with the user-interface thread blocked until the run has given
    // up its options and begun the window's turn.
    void run_with_a_late_grab(std::optional<run_options> prepared) {
        {
            std::lock_guard guard(state()._state_lock);
            state()._run_options = std::move(prepared);
            state()._next_by_hwnd[games[0].hwnd] = os::monotonic();
            state()._next_by_hwnd[games[1].hwnd] = os::monotonic() + 3600;
        }
        written_before = std::filesystem::last_write_time(settings_path());
        ASSERT_TRUE(blocked_until([&] { return active().has_value(); }));
        ASSERT_TRUE(pump_until([&] { return visits.count() == 1; }));
        ASSERT_TRUE(until_run_ended());
        expect_clean_end();
    }
    std::filesystem::file_time_type written_before;
};

TEST_F(LateOptions, EachWindowsValuesComeFromTheStartSnapshot) {
    run_options prepared;
    prepared.auto_battle = false;
    prepared.tabs = {1, 3};
    window_run_options first;
    first.ammo = true;
    first.use_item_times = 3;
    first.withdraw_slots = {0, 2};
    first.withdraw_amounts = {{0, 50}};
    prepared.windows.put(games[0].hwnd, first);
    const sim_test::ScopedSetting clicks(config::STORE_CLICKS_MIN, 7);
    run_with_a_late_grab(prepared);

    const VisitCall call = visits.calls().at(0);
    EXPECT_FALSE(call.auto_battle);
    EXPECT_EQ(call.use_item_times, 3);
    EXPECT_TRUE(call.ammo);
    EXPECT_EQ(call.item_times_setting, 3);
    EXPECT_EQ(call.rows, (std::vector<int>{0, 2}));
    EXPECT_EQ(call.amounts, (std::map<int, int>{{0, 50}}));
    EXPECT_EQ(call.amount, 50);
    EXPECT_EQ(call.tabs, (std::vector<int>{1, 3}));
    EXPECT_TRUE(logged("จอ 1 ถอนคลังช่อง 1×50, 3×100"));
    EXPECT_TRUE(logged("จอ 1 ติ๊กเช็คลูกธนู จะดูกล่อง Arrow ตอนเก็บของ"));
    EXPECT_TRUE(logged("จอ 1 ติ๊กใช้ Ctrl+7 จะกด Ctrl+7 จำนวน 3 ครั้งหลังปิด Auto Battle"));
    // the late grab neither saved nor pushed the panel's options
    EXPECT_EQ(std::filesystem::last_write_time(settings_path()), written_before);
    EXPECT_EQ(config::STORE_CLICKS_MIN.get(), 7);
    EXPECT_EQ(*config::STORE_TABS.get(), (std::vector<int>{1, 3}));
}

TEST_F(LateOptions, AWindowMissingFromTheSnapshotAndNoTabsTakeTheDefaults) {
    const sim_test::ScopedSetting tabs(config::STORE_TABS, std::vector<int>{2});
    run_with_a_late_grab(std::nullopt);  // no snapshot at all: no windows, no tabs
    const VisitCall call = visits.calls().at(0);
    EXPECT_TRUE(call.auto_battle);
    EXPECT_EQ(call.use_item_times, 0);
    EXPECT_FALSE(call.ammo);
    EXPECT_EQ(call.item_times_setting, 0);
    EXPECT_TRUE(call.rows.empty());
    EXPECT_TRUE(call.amounts.empty());
    EXPECT_EQ(call.amount, 100);
    EXPECT_EQ(call.tabs, (std::vector<int>{2}));  // unchanged
    EXPECT_TRUE(logged("จอ 1 ไม่ได้ติ๊กช่องถอน จะไม่ลากของจากคลัง"));
    EXPECT_TRUE(logged("จอ 1 ไม่ติ๊กใช้ Ctrl+7 จะข้าม"));
}

TEST_F(StorageRun, ASwitchTheUserInterfaceNeverGotToIsTheWorkersOwn) {
    games.push_back(client(16));
    open();
    tick_all();
    const std::uint32_t ui_thread = os::get_current_thread_id();
    ui->run.run_once();
    ASSERT_TRUE(pump_until([&] { return active().has_value(); }));
    const std::size_t calls_before = desktop.call_log().size();
    ASSERT_TRUE(blocked_until([&] { return visits.count() == 1; }));  // 3.5 s without an answer
    const std::uint32_t worker = visits.calls()[0].thread;
    ASSERT_TRUE(until_run_ended());

    std::vector<std::uint32_t> focusing;
    const auto log = desktop.call_log();
    for (std::size_t i = calls_before; i < log.size(); ++i)
        if (log[i].name == "set_foreground_window") focusing.push_back(log[i].thread);
    EXPECT_FALSE(focusing.empty());
    EXPECT_TRUE(std::all_of(focusing.begin(), focusing.end(), [&](std::uint32_t thread) { return thread == worker; }));
    EXPECT_NE(worker, ui_thread);
    EXPECT_FALSE(logged("ขั้น: สลับไปจอ 1"));  // the late switch did nothing
    expect_clean_end();
}

TEST_F(StorageRun, ASwitchUnderWayAtTheTimeOutIsWaitedFor) {
    games.push_back(client(16));
    open();
    tick_all();
    ui->run.run_once();
    ASSERT_TRUE(pump_until([&] { return active().has_value(); }));
    const std::size_t calls_before = desktop.call_log().size();
    // The switch begins 3.2 s after it was posted and lowers the window for 0.6 s: it ends after
    // the worker's 3.5 s.
    std::this_thread::sleep_for(std::chrono::milliseconds(3200));
    ui->slow_show = 0.6;
    ASSERT_TRUE(pump_until([&] { return visits.count() == 1; }));
    ui->slow_show = 0;
    const std::uint32_t worker = visits.calls()[0].thread;
    ASSERT_TRUE(until_run_ended());

    EXPECT_TRUE(logged("ขั้น: สลับไปจอ 1"));
    const auto log = desktop.call_log();
    int by_switch = 0;
    for (std::size_t i = calls_before; i < log.size(); ++i) {
        if (log[i].name != "set_foreground_window") continue;
        EXPECT_NE(log[i].thread, worker) << "the worker made an attempt of its own";
        ++by_switch;
    }
    EXPECT_GT(by_switch, 0);
    expect_clean_end();
}

TEST_F(StorageRun, ATimedRunThatFailsAsAWholeWaitsOneInterval) {
    games.push_back(client(16));
    open();
    tick_all();
    ui->run.start();
    desktop.move_window(games[0].hwnd, {16, 40, 16 + 800, 40 + 600});
    due_now(games[0].hwnd);
    const std::string failure = "ไม่สำเร็จ — จอ 1 เป็น 800x600 ตั้งในเกมเป็น 1024x768 แล้วทำสเกล Windows เป็น 100%";
    ASSERT_TRUE(until_logged(failure));
    pump_for(2.0);
    EXPECT_EQ(count_logged(failure), 1);
    EXPECT_EQ(visits.count(), 0u);
    {
        std::lock_guard guard(state()._state_lock);
        EXPECT_GT(state()._next_by_hwnd.at(games[0].hwnd), os::monotonic() + 600);
    }
    EXPECT_EQ(ui->statuses.back(), (std::pair<std::string, QString>{"รอรอบถัดไป", app::palette::teal}));
    expect_clean_end();
}

}  // namespace
}  // namespace app_test
