// The schedule: interval draws and arming (never failing), the choice of the due window, the
// countdown text and the row labels with their seconds left.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "app/run/countdown.h"
#include "app/run/run_state.h"
#include "foundation/rng.h"
#include "os/clock.h"
#include "run_fixture.h"
#include "sim/game_client_restart.h"

namespace app_test {
namespace {

using app::run::_format_countdown;
using app::run::RunState;
using app::run::timer_window;

timer_window row(Hwnd hwnd, int index, double low, double high, bool ticked = true) {
    return {GameWindow(hwnd, "Vostrani : Zero Global", index), ticked, low, high};
}

std::int64_t draw(RunState& state, std::optional<Hwnd> hwnd) {
    std::lock_guard guard(state._state_lock);
    return state._interval_seconds(hwnd);
}

TEST(Timers, IntervalsAreDrawnFromTheRangeAndNeverFail) {
    constexpr auto most = std::numeric_limits<std::int64_t>::max();
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double low, high, default_minutes;
        std::int64_t least, greatest;  // over the draws
    };
    const Case cases[] = {
        {0.1, 0.1, 30, 6, 6},
        {20, 40, 30, 1200, 2399},
        {1e300, 1e300, 30, most, most},  // saturates
        {inf, inf, 30, 1800, 1800},      // no finite draw: the default
        {5, inf, 30, 1800, 1800},
        {5, inf, nan, 1800, 1800},       // a default that is no number: 30 minutes
        {5, inf, 0, 1800, 1800},
        {5, inf, -2, 1800, 1800},
        {5, inf, 1e300, most, most},
    };
    foundation::rng::seed(17);
    for (const Case& c : cases) {
        RunState state;
        state._timer_windows = {row(7, 1, c.low, c.high)};
        state._timer_default_minutes = c.default_minutes;
        std::int64_t least = most;
        std::int64_t greatest = std::numeric_limits<std::int64_t>::min();
        for (int i = 0; i < 2000; ++i) {
            const std::int64_t seconds = draw(state, 7);
            least = std::min(least, seconds);
            greatest = std::max(greatest, seconds);
        }
        EXPECT_GE(least, c.least) << c.low << " to " << c.high;
        EXPECT_LE(greatest, c.greatest) << c.low << " to " << c.high;
        if (c.least != c.greatest) {
            EXPECT_LT(least, c.least + 30) << "the draws spread over the range";
            EXPECT_GT(greatest, c.greatest - 30);
        }
    }
    RunState state;
    state._timer_windows = {row(7, 1, 20, 40)};
    EXPECT_EQ(draw(state, std::nullopt), 1800);  // no handle: the default, no draw
    EXPECT_EQ(draw(state, 99), 1800);            // a handle the copy does not hold
}

TEST(Timers, ArmingIsNeverLessThanSixSecondsAhead) {
    RunState state;
    state._timer_windows = {row(7, 1, 0.01, 0.01), row(8, 2, 1e300, 1e300)};
    const double before = os::monotonic();
    state._arm_window(7);
    state._arm_window(8);
    const double after = os::monotonic();
    EXPECT_GE(state._next_by_hwnd.at(7), before + 6);
    EXPECT_LE(state._next_by_hwnd.at(7), after + 6);
    EXPECT_GT(state._next_by_hwnd.at(8), 9e18);
    EXPECT_TRUE(_format_countdown(state._next_by_hwnd.at(8) - after).starts_with("25620477880152"));
}

TEST(Timers, TheMostOverdueTickedWindowComesFirstThenTheLowerNumber) {
    RunState state;
    state._timer_windows = {row(11, 1, 30, 30), row(12, 2, 30, 30), row(13, 3, 30, 30), row(14, 4, 30, 30, false),
                            row(15, 5, 0.1, 0.1)};
    EXPECT_TRUE(state._due_windows().empty());  // none had a due time: all ticked ones armed, none run
    EXPECT_EQ(state._next_by_hwnd.size(), 4u);
    EXPECT_FALSE(state._next_by_hwnd.contains(14));

    const double now = os::monotonic();
    state._next_by_hwnd[11] = now + 100;
    state._next_by_hwnd[13] = now - 10;
    state._next_by_hwnd[12] = now - 10;  // equal to window 3's: the lower number first
    state._next_by_hwnd[14] = now - 50;  // unticked: never
    const auto first = state._due_windows();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].index, 2);
    state._next_by_hwnd[12] = now + 100;
    const auto second = state._due_windows();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].index, 3);
    state._next_by_hwnd[13] = now - 20;
    state._next_by_hwnd[11] = now - 30;
    EXPECT_EQ(state._due_windows()[0].index, 1);  // the most overdue
}

TEST(Timers, CountdownText) {
    const std::pair<double, const char*> cases[] = {
        {0, "00:00"},        {59.9, "00:59"},        {61, "01:01"},           {3599, "59:59"},
        {3600, "01:00:00"},  {360000, "100:00:00"},  {-3, "00:00"},
        {std::numeric_limits<double>::quiet_NaN(), "00:00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(_format_countdown(seconds), text) << seconds;
}

class RowLabels : public RunTest {
protected:
    QString text(Hwnd hwnd) { return (*ui->panel._window_countdowns.find(hwnd))->cget("text"); }
    QString colour(Hwnd hwnd) {
        const QString sheet = (*ui->panel._window_countdowns.find(hwnd))->styleSheet();
        return sheet.mid(sheet.indexOf("#"), 7);
    }
    // One pump period and a little.
    void next_pass() { pump_for(0.3); }
};

TEST_F(RowLabels, FollowTheTicksTheScheduleAndTheRun) {
    namespace palette = app::palette;
    const auto first = client(16);
    const auto second = client(1072);
    visits.script(1, ScriptedVisits::holding(ScriptedVisits::Hold::until_released));
    open();
    untick(second.hwnd);  // no save: the row's label only changes colour
    next_pass();
    EXPECT_EQ(text(first.hwnd), "รอบละ 30 นาที");
    EXPECT_EQ(colour(first.hwnd), palette::gold);
    EXPECT_EQ(text(second.hwnd), "รอบละ 30 นาที");
    EXPECT_EQ(colour(second.hwnd), palette::muted);
    (*ui->panel._window_checks.find(second.hwnd))->select();  // the same text, another colour
    next_pass();
    EXPECT_EQ(text(second.hwnd), "รอบละ 30 นาที");
    EXPECT_EQ(colour(second.hwnd), palette::gold);
    untick(second.hwnd);
    next_pass();
    EXPECT_EQ(colour(second.hwnd), palette::muted);

    ui->run.start();
    next_pass();
    EXPECT_TRUE(text(first.hwnd).startsWith("เหลือ ")) << text(first.hwnd).toStdString();
    EXPECT_EQ(colour(first.hwnd), palette::teal);
    EXPECT_EQ(text(second.hwnd), "รอบละ 30 นาที");

    due_now(first.hwnd);
    ASSERT_TRUE(pump_until([&] { return visits.count() == 1; }));
    next_pass();
    EXPECT_EQ(text(first.hwnd), "รันอยู่");
    EXPECT_EQ(colour(first.hwnd), palette::gold);

    visits.release();
    ASSERT_TRUE(until_run_ended());
    next_pass();
    EXPECT_TRUE(text(first.hwnd).startsWith("เหลือ ")) << text(first.hwnd).toStdString();
    EXPECT_EQ(colour(first.hwnd), palette::teal);

    ui->run.stop();
    EXPECT_EQ(text(first.hwnd), "รอบละ 30 นาที");
    EXPECT_EQ(colour(first.hwnd), palette::gold);
}

TEST_F(RowLabels, CountTheWholeSecondsLeftToTheDueTime) {
    const auto game = client(16);
    open();
    ui->run.start();
    double due = 0;
    {
        std::lock_guard guard(state()._state_lock);
        due = os::monotonic() + 90.5;
        state()._next_by_hwnd[game.hwnd] = due;
    }
    const double before = os::monotonic();
    ui->run._update_window_countdowns();
    const double after = os::monotonic();
    // 90.5 s left read 01:30 (cut toward zero), or 01:29 once half a second went by meanwhile
    const std::set<std::string> shown{"เหลือ " + _format_countdown(due - before), "เหลือ " + _format_countdown(due - after)};
    EXPECT_TRUE(shown.contains(text(game.hwnd).toStdString())) << text(game.hwnd).toStdString();
}

TEST_F(RowLabels, AClientRestartedInTimerModeIsANewWindowArmedOneIntervalAhead) {
    const auto game = client(16);
    open();
    ui->run.start();
    const auto restarted = sim::restart_game_client(desktop, game);
    ui->panel._refresh_game();  // the list's rescan: a new handle, ticked again by its number
    ASSERT_TRUE(ui->panel._window_checks.contains(restarted.hwnd));
    pump_for(0.7);  // a pass of the timer worker
    std::lock_guard guard(state()._state_lock);
    ASSERT_TRUE(state()._next_by_hwnd.contains(restarted.hwnd));
    EXPECT_GT(state()._next_by_hwnd.at(restarted.hwnd), os::monotonic() + 1700);
    EXPECT_TRUE(state()._next_by_hwnd.contains(game.hwnd));  // kept until the next START or Stop
    EXPECT_EQ(visits.count(), 0u);
}

}  // namespace
}  // namespace app_test
