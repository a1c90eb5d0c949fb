// Restarts: of the program on the same desktop, of one game client while another runs, and of all
// of them; ticks, names and options come back by handle or by window number.
#include "panel_fixture.h"

namespace app_test {
namespace {

using Restarts = PanelTest;

// Window 2 named, on its own range, with its arrow check and a withdraw row; window 1 unticked.
void set_up_window_two(SettingsPanel& panel, Hwnd one, Hwnd two) {
    click(*panel._window_checks.find(one));
    type_into(*panel._window_names.find(two), "farm");
    type_into(panel.detail_min, "12");
    type_into(panel.detail_max, "20");
    click(panel.detail_ammo);
    click(panel.withdraw_slot_boxes[2]);
    type_into(panel.withdraw_slot_amounts[2], "40");
}

void expect_window_two_back(SettingsPanel& panel, Hwnd two) {
    EXPECT_EQ((*panel._window_checks.find(two))->get(), 1);
    EXPECT_EQ((*panel._window_names.find(two))->text(), "farm");
    EXPECT_EQ(panel._window_range_label(two), "12-20 นาที");
    EXPECT_TRUE(panel._window_check_ammo(two));
    const app::settings::run_options options = panel._capture_run_options();
    const app::settings::window_run_options* entry = options.windows.find(two);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->withdraw_slots, std::vector<int>{2});
    EXPECT_EQ(entry->withdraw_amounts.at(2), 40);
}

TEST_F(Restarts, AfterAProgramRestartEverythingComesBackByHandle) {
    const auto one = client(16);
    const auto two = client(1072);
    open();
    set_up_window_two(panel(), one.hwnd, two.hwnd);
    ui.reset();
    open();
    EXPECT_EQ((*panel()._window_checks.find(one.hwnd))->get(), 0);
    EXPECT_EQ(panel()._withdraw_edit_hwnd, one.hwnd);
    expect_window_two_back(panel(), two.hwnd);
}

TEST_F(Restarts, AClientRestartedWhileAnotherRunsComesBackByNumber) {
    const auto one = client(16);
    const auto two = client(1072);
    open();
    set_up_window_two(panel(), one.hwnd, two.hwnd);
    click(*panel()._window_checks.find(one.hwnd));  // both ticked
    const auto again = sim::restart_game_client(desktop, two);
    rescan();
    EXPECT_EQ(panel()._hwnds, (std::vector<Hwnd>{one.hwnd, again.hwnd}));
    EXPECT_EQ((*panel()._window_checks.find(one.hwnd))->get(), 1);
    expect_window_two_back(panel(), again.hwnd);
}

TEST_F(Restarts, WhenEveryClientRestartsTicksComeBackByNumber) {
    const auto one = client(16);
    const auto two = client(1072);
    open();
    set_up_window_two(panel(), one.hwnd, two.hwnd);
    ui.reset();
    const auto one_again = sim::restart_game_client(desktop, one);
    const auto two_again = sim::restart_game_client(desktop, two);
    open();
    EXPECT_EQ((*panel()._window_checks.find(one_again.hwnd))->get(), 0);
    expect_window_two_back(panel(), two_again.hwnd);
}

}  // namespace
}  // namespace app_test
