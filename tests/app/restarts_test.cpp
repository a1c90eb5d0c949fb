// Restarts: of the program on the same desktop, of one game client while another runs, and of all
// of them; ticks, names and options come back by handle or by window number, withdraw rows also
// when they were not saved yet.
#include "panel_fixture.h"

namespace app_test {
namespace {

// Two clients; window 2 named, on its own range, with its arrow check and a withdraw row, and
// window 1 unticked, all saved.
class Restarts : public PanelTest {
protected:
    void SetUp() override {
        one = client(16);
        two = client(1072);
        open();
        click(*panel()._window_checks.find(one.hwnd));
        type_into(*panel()._window_names.find(two.hwnd), "farm");
        type_into(panel().detail_min, "12");
        type_into(panel().detail_max, "20");
        click(panel().detail_ammo);
        click(panel().withdraw_slot_boxes[2]);
        type_into(panel().withdraw_slot_amounts[2], "40");
    }

    void expect_window_two_back(Hwnd hwnd) {
        EXPECT_EQ((*panel()._window_checks.find(hwnd))->get(), 1);
        EXPECT_EQ((*panel()._window_names.find(hwnd))->text(), "farm");
        EXPECT_EQ(panel()._window_range_label(hwnd), "12-20 นาที");
        EXPECT_TRUE(panel()._window_check_ammo(hwnd));
        const app::settings::run_options options = panel()._capture_run_options();
        const app::settings::window_run_options* entry = options.windows.find(hwnd);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->withdraw_slots, std::vector<int>{2});
        EXPECT_EQ(entry->withdraw_amounts.at(2), 40);
    }

    sim::GameClientWindow one, two;
};

TEST_F(Restarts, AfterAProgramRestartEverythingComesBackByHandle) {
    ui.reset();
    open();
    EXPECT_EQ((*panel()._window_checks.find(one.hwnd))->get(), 0);
    EXPECT_EQ(panel()._withdraw_edit_hwnd, one.hwnd);
    expect_window_two_back(two.hwnd);
}

TEST_F(Restarts, AClientRestartedWhileAnotherRunsComesBackByNumber) {
    click(*panel()._window_checks.find(one.hwnd));  // both ticked
    const auto again = sim::restart_game_client(desktop, two);
    rescan();
    EXPECT_EQ(panel()._hwnds, (std::vector<Hwnd>{one.hwnd, again.hwnd}));
    EXPECT_EQ((*panel()._window_checks.find(one.hwnd))->get(), 1);
    expect_window_two_back(again.hwnd);
}

TEST_F(Restarts, RowsNotYetSavedComeBackByNumberToo) {
    type_into(panel().withdraw_slot_amounts[2], "75", false);  // typed, the entry not left: not saved
    ASSERT_EQ(file()["withdraw_amounts_hwnd"][std::to_string(two.hwnd)]["3"], 40);
    const auto again = sim::restart_game_client(desktop, two);
    rescan();
    const app::settings::run_options options = panel()._capture_run_options();
    const app::settings::window_run_options* entry = options.windows.find(again.hwnd);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->withdraw_slots, std::vector<int>{2});
    EXPECT_EQ(entry->withdraw_amounts.at(2), 75);
}

TEST_F(Restarts, WhenEveryClientRestartsTicksComeBackByNumber) {
    ui.reset();
    const auto one_again = sim::restart_game_client(desktop, one);
    const auto two_again = sim::restart_game_client(desktop, two);
    open();
    EXPECT_EQ((*panel()._window_checks.find(one_again.hwnd))->get(), 0);
    expect_window_two_back(two_again.hwnd);
}

}  // namespace
}  // namespace app_test
