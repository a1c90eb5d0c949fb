// The log pump: how queued text becomes log lines, the step and next-window lines, and a pass that
// fails.
#include <gtest/gtest.h>

#include "app/run/log_queue.h"
#include "run_fixture.h"

namespace app_test {
namespace {

using app::run::LogQueue;
using app::run::QueueWriter;

TEST(QueueWriter, QueuesEachTextWholeAndCountsItsCharacters) {
    auto queue = std::make_shared<LogQueue>();
    QueueWriter writer(queue);
    EXPECT_EQ(writer.write(""), 0u);
    EXPECT_FALSE(queue->take());
    EXPECT_EQ(writer.write("abc"), 3u);
    EXPECT_EQ(writer.write("ก ข\n"), 4u);
    writer.flush();
    EXPECT_EQ(queue->take(), "abc");
    EXPECT_EQ(queue->take(), "ก ข\n");
    EXPECT_FALSE(queue->take());
}

class Pump : public RunTest {
protected:
    void SetUp() override {
        game = client(16);
        open();
    }
    // Puts the items on the log queue and lets one pass take them: the lines it logged.
    std::vector<std::string> pass(const std::vector<std::string>& items) {
        ui->log.clear();
        for (const std::string& item : items) ui->run._logs->put(item);
        EXPECT_TRUE(until_pumped());
        return ui->log;
    }
    void set_state(bool timer_mode, bool run_busy, bool armed) {
        std::lock_guard guard(state()._state_lock);
        state()._running = timer_mode;
        state()._busy = run_busy;
        state()._next_by_hwnd.clear();
        if (armed) state()._next_by_hwnd[game.hwnd] = os::monotonic() + 600;
    }

    sim::GameClientWindow game;
};

using Lines = std::vector<std::string>;

TEST_F(Pump, SplitsAtEveryLineBreakAndKeepsOnlyLinesWithText) {
    const std::pair<Lines, Lines> cases[] = {
        {{"แรก\n\n  สอง  "}, {"แรก", "สอง"}},
        {{"a\r\nb\rc\vd\fe\x1c" "f\x1d" "g\x1e" "h\u0085i\u2028j\u2029k\n"}, {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"}},
        {{" \t \n\u00a0\r\n\u3000"}, {}},
        {{"ครึ่งแรก", "ครึ่งหลัง\n"}, {"ครึ่งแรก", "ครึ่งหลัง"}},  // each write is its own item
        {{"\n"}, {}},
        // the image waits' countdown lines: both marks drop a line, one alone does not
        {{"ยืนยันภาพ คลัง=OK กระเป๋า=-- เหลือ 3 วิ", "ยืนยันภาพแล้ว: คลัง กระเป๋า", "ยืนยันภาพ คลัง=OK", "เหลือ 3 วิ"},
         {"ยืนยันภาพแล้ว: คลัง กระเป๋า", "ยืนยันภาพ คลัง=OK", "เหลือ 3 วิ"}},
    };
    ui->step_label->configure({.text = "ก่อน"});
    for (const auto& [items, lines] : cases) EXPECT_EQ(pass(items), lines) << items.front();
    EXPECT_EQ(ui->step_label->cget("text"), "ก่อน");  // no step line among them
}

TEST_F(Pump, AStepLineSetsTheStepLabelAndIsLoggedWhole) {
    EXPECT_EQ(pass({"ขั้น:  เปิดคลัง  \n"}), Lines{"ขั้น:  เปิดคลัง"});
    EXPECT_EQ(ui->step_label->cget("text"), "เปิดคลัง");
    EXPECT_EQ(pass({"ขั้น:"}), Lines{"ขั้น:"});
    EXPECT_EQ(ui->step_label->cget("text"), "");
}

TEST_F(Pump, TheNextWindowLineFollowsTheRunState) {
    struct Case {
        bool timer_mode, run_busy, armed;
        const char* shown;
    };
    const Case cases[] = {
        {false, false, false, "เดิม"},              // unchanged
        {false, true, false, "กำลังเก็บของเข้าคลัง"},  // a single run, nothing armed
        {true, true, true, "กำลังเก็บของเข้าคลัง"},
        {true, false, true, "จอถัดไปคือ จอ 1"},
        {true, false, false, "เดิม"},               // timer mode with nothing armed yet
    };
    for (const Case& c : cases) {
        ui->round_label->configure({.text = "เดิม"});
        set_state(c.timer_mode, c.run_busy, c.armed);
        ASSERT_TRUE(until_pumped());
        EXPECT_EQ(ui->round_label->cget("text"), c.shown) << c.timer_mode << c.run_busy << c.armed;
    }
    set_state(false, false, false);
}

TEST_F(Pump, APassThatFailsIsToldOnceAndThePumpGoesOn) {
    ui->run.start();
    const auto copy = [&] {
        std::lock_guard guard(state()._state_lock);
        return state()._timer_windows.size();
    };
    ASSERT_EQ(copy(), 1u);
    ui->discovery = []() -> std::vector<GameWindow> { throw foundation::BotError("ค้นหาจอล้มเหลว"); };
    const std::string failure = "อัปเดตหน้าต่างไม่สำเร็จ — ค้นหาจอล้มเหลว";
    ASSERT_TRUE(until_logged(failure, 12));  // once the last good scan is 5 s old
    EXPECT_EQ(pass({"ยังทำงาน"}), Lines{"ยังทำงาน"});
    ASSERT_TRUE(until_pumped());
    EXPECT_EQ(count_logged(failure), 0);  // told once: not again since, two failing passes on
    EXPECT_EQ(copy(), 1u);                // the last good copy stays
}

TEST_F(Pump, LinesOfARunThatHasJustEndedStillShow) {
    tick_all();
    ui->run.visit = [](const GameWindow&, bool, int) {
        for (int i = 1; i <= 40; ++i) foundation::progress::line("บรรทัด " + std::to_string(i));
        return VisitOutcome{.success = true, .message = "", .cancelled = false};
    };
    ui->run.run_once();
    ASSERT_TRUE(pump_until([&] { return !busy() && logged("สำเร็จ — จอ 1: สำเร็จ"); }));
    ASSERT_TRUE(until_pumped());
    const auto first = std::find(ui->log.begin(), ui->log.end(), "บรรทัด 1");
    ASSERT_NE(first, ui->log.end());
    for (int i = 1; i <= 40; ++i) EXPECT_EQ(*(first + i - 1), "บรรทัด " + std::to_string(i));
}

}  // namespace
}  // namespace app_test
