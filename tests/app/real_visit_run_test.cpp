// The timed run with the program's own visit, end to end in virtual time: F9 typed into the
// desktop's view starts it, two clients that are hard to read are visited in turn while their rows
// tell which one is visited and when each is due again, and F9 stops the next visit under way; a
// single run visits only the ticked client.
#include <gtest/gtest.h>

#include <QWindow>

#include <fstream>
#include <set>

#include "../support/scoped_setting.h"
#include "desktop_view.h"
#include "foundation/lag.h"
#include "run_fixture.h"

namespace app_test {
namespace {

namespace config = foundation::config;
using app::settings::json;
using sim_test::ScopedSetting;

// A whole visit costs tens of seconds of processor time in the plain build and several times that
// under the sanitizers, where the run's side is covered by the scripted visits.
constexpr bool kUnderSanitizers =
#if defined(__SANITIZE_ADDRESS__)
    true;
#else
    false;
#endif
// A deadline for one whole visit in real time that a heavily loaded machine still meets.
constexpr double kVisitSeconds = 300;

class RealVisitRun : public RunTest {
protected:
    RealVisitRun() { desktop.use_virtual_time(); }
    ~RealVisitRun() override { foundation::lag::reset(); }

    // A brighter scrolling field, the game's cursor in its pictures, the notice's text a pixel
    // off, the windows away from their usual places and a game slow to react.
    static sim::GameClientSetup hard_to_read() {
        sim::GameClientSetup setup;
        setup.lag = 0.3;
        setup.look.scene.brightness = 1.3;
        setup.look.scene.scroll_per_frame = {23, 11};
        setup.look.cursor = true;
        setup.look.drift[sim::ClientWindow::KafraNotice].text_shift = {1, 0};
        setup.placement.place(sim::ClientWindow::Inventory, {70, 190});
        setup.placement.place(sim::ClientWindow::Storage, {600, 96});
        return setup;
    }

    // Both windows at 0.1 minute, storing tab 1 in short click bursts and withdrawing 120 from the
    // storage's second row, as saved by an earlier session.
    void write_settings() {
        const json both = {{"1", 0.1}, {"2", 0.1}};
        const json row = {{"1", {2}}, {"2", {2}}};
        const json amount = {{"1", {{"2", 120}}}, {"2", {{"2", 120}}}};
        const json saved = {{"store_clicks_min", 8},
                            {"store_clicks_max", 10},
                            {"store_tabs", {1}},
                            {"withdraw_slots_by_index", row},
                            {"withdraw_amounts_by_index", amount},
                            {"window_intervals_by_index", both},
                            {"window_intervals_max_by_index", both}};
        std::ofstream(settings_path()) << saved.dump();
    }

    // The two clients and the main window with the program's own visit, every row ticked.
    void open_for_real(bool hotkeys) {
        games.push_back(sim::add_game_client(desktop, {16, 40}, hard_to_read()));
        games.push_back(sim::add_game_client(desktop, {1072, 40}, hard_to_read()));
        write_settings();
        open({.hotkeys = hotkeys, .discovery = {}});
        ui->run.visit = app::run::default_visit();
        tick_all();
        if (hotkeys) {
            ASSERT_TRUE(pump_until([&] { return ui->run._hotkey && ui->run._hotkey->ok(); }));
        }
    }

    // F9 typed into the desktop's view, shown only for the key: its pictures cost time.
    void f9_in_the_view() {
        app::KeyForwarder keys(desktop);
        app::DesktopView view(desktop, keys);
        view.show();
        view.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
        QTest::keyClick(view.windowHandle(), Qt::Key_F9);
    }

    std::string row_text(Hwnd hwnd) { return (*ui->panel._window_countdowns.find(hwnd))->cget("text").toStdString(); }

    // Turns the events until `condition`, noting the rows' texts meanwhile as (row, text).
    bool watching_rows(const std::function<bool()>& condition, double seconds) {
        return pump_until(
            [&] {
                for (const auto& game : games) rows_seen.insert({game.hwnd, row_text(game.hwnd)});
                return condition();
            },
            seconds);
    }
    // The window's log, for a failing wait's message.
    std::string log_text() const {
        std::string text;
        for (const std::string& line : ui->log) text += line + "\n";
        return text;
    }
    bool seen(Hwnd hwnd, const std::string& prefix) const {
        return std::any_of(rows_seen.begin(), rows_seen.end(),
                           [&](const auto& entry) { return entry.first == hwnd && entry.second.starts_with(prefix); });
    }

    // What the game says a whole visit did: the first tab's four stacks stored, 120 red potions taken,
    // auto battle turned off and back on, nothing left open or typed.
    static void expect_visited(const sim::ClientState& state) {
        EXPECT_EQ(state.stored.size(), 4u);
        EXPECT_EQ(state.withdrawn, (std::vector<sim::ItemStack>{{sim::ItemKind::RedPotion, 120}}));
        EXPECT_TRUE(state.auto_battle);
        EXPECT_EQ(std::count(state.game_keys.begin(), state.game_keys.end(), "alt+k"), 2);
        EXPECT_TRUE(state.windows.empty());
        EXPECT_TRUE(state.notices.empty());
        EXPECT_EQ(state.chat_typed, "");
    }

    // the visit's waits, shortened as the visit's own tests shorten them
    ScopedSetting<config::Setting<double>> lag_floor{config::LAG_FACTOR, 1.0};
    ScopedSetting<config::Setting<double>> toggle_wait{config::TOGGLE_CONFIRM_WAIT, 1.5};
    ScopedSetting<config::Setting<double>> notice_wait{config::KAFRA_NOTICE_WAIT, 3.0};
    ScopedSetting<config::Setting<double>> select_wait{config::AFTER_SELECT_WAIT, 3.0};

    std::vector<sim::GameClientWindow> games;
    std::set<std::pair<Hwnd, std::string>> rows_seen;
};

TEST_F(RealVisitRun, F9StartsTheTimerWhichVisitsBothClientsAndF9StopsTheNextVisit) {
    if (kUnderSanitizers) GTEST_SKIP() << "whole visits run in the plain build";
    open_for_real(true);
    const Hwnd first = games[0].hwnd;
    const Hwnd second = games[1].hwnd;

    f9_in_the_view();
    ASSERT_TRUE(pump_until([&] { return running(); }));
    // Both wait one interval, which the test's clock passes at once.
    ASSERT_TRUE(watching_rows([&] { return seen(first, "เหลือ 00:06") && seen(second, "เหลือ 00:06"); }, 10));
    rows_seen.clear();
    desktop.sleep(6.0);
    ASSERT_TRUE(watching_rows([&] { return active() == second; }, kVisitSeconds)) << log_text();
    const sim::ClientState first_after = games[0].client->state();
    EXPECT_TRUE(seen(first, "รันอยู่"));
    rows_seen.clear();
    // Window 2 visited: window 1 counts down from its own visit's end.
    ASSERT_TRUE(watching_rows([&] { return active() != second; }, kVisitSeconds));
    const sim::ClientState second_after = games[1].client->state();
    EXPECT_TRUE(seen(second, "รันอยู่"));
    EXPECT_TRUE(seen(first, "เหลือ "));
    expect_visited(first_after);
    expect_visited(second_after);
    EXPECT_TRUE(logged("จอ 1 ถอนคลังช่อง 2×120"));
    EXPECT_TRUE(logged("จอ 2 ถอนคลังช่อง 2×120"));

    rows_seen.clear();
    // A visit takes far longer than 0.1 minute of the game's time: window 1 is due again at once.
    ASSERT_TRUE(watching_rows([&] { return active() == first; }, 60));
    const std::string every = ui->panel._window_range_label(first);
    ASSERT_TRUE(watching_rows(
        [&] { return count_logged("ขั้น: เริ่มจอ 1 · ทำจบจอนี้ก่อน แล้วค่อยไปจออื่น · ทุก " + every) == 2; }, 60));
    EXPECT_TRUE(seen(first, "รันอยู่"));
    EXPECT_TRUE(seen(second, "เหลือ 00:0"));
    pump_for(0.4);  // past the key's debounce, which the visits' time has long passed anyway
    f9_in_the_view();
    ASSERT_TRUE(until_run_ended(kVisitSeconds));
    EXPECT_FALSE(running());
    EXPECT_EQ(std::count_if(ui->log.begin(), ui->log.end(),
                            [](const std::string& line) { return line.starts_with("หยุดแล้ว — "); }),
              1);
    EXPECT_EQ(games[1].client->state().stored.size(), second_after.stored.size());
    EXPECT_EQ(row_text(first), "รอบละ " + every);
    EXPECT_EQ(row_text(second), "รอบละ " + every);
    expect_clean_end();
}

TEST_F(RealVisitRun, ASingleRunVisitsOnlyTheTickedClient) {
    if (kUnderSanitizers) GTEST_SKIP() << "whole visits run in the plain build";
    open_for_real(false);
    untick(games[0].hwnd);
    ui->run.run_once();
    ASSERT_TRUE(pump_until([&] { return busy(); }));
    ASSERT_TRUE(until_run_ended(kVisitSeconds));
    expect_visited(games[1].client->state());
    const sim::ClientState untouched = games[0].client->state();
    EXPECT_TRUE(untouched.stored.empty());
    EXPECT_TRUE(untouched.withdrawn.empty());
    EXPECT_TRUE(untouched.game_keys.empty());
    EXPECT_EQ(std::count_if(ui->log.begin(), ui->log.end(),
                            [](const std::string& line) { return line.starts_with("สำเร็จ — จอ 2: "); }),
              1);
    EXPECT_FALSE(logged("ขั้น: เริ่มจอ 1 · ทำจบจอนี้ก่อน แล้วค่อยไปจออื่น · ทุก " + ui->panel._window_range_label(games[0].hwnd)));
    expect_clean_end();
}

}  // namespace
}  // namespace app_test
