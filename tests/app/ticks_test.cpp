// Which tick a new row starts with, and the ticked windows that are present.
#include "panel_fixture.h"

namespace app_test {
namespace {

using app::settings::SavedTicks;
using Ticks = PanelTest;

TEST_F(Ticks, ARowStartsWithTheFirstRuleThatApplies) {
    BarePanel bare(settings_path());
    const GameWindow window(0x120, "game", 2);
    struct Row {
        const char* rule;
        std::map<Hwnd, bool> remembered;
        SavedTicks saved;
        bool ticked;
    };
    const Row rows[] = {
        {"the old row's tick", {{0x120, false}}, {.hwnds = {0x120}, .hwnd_still_there = true, .key_present = true}, false},
        {"the old row's tick", {{0x120, true}}, {.key_present = true}, true},
        {"saved handle still running", {}, {.hwnds = {0x120}, .hwnd_still_there = true, .key_present = true}, true},
        {"another saved handle running", {}, {.hwnds = {0x130}, .indexes = {2}, .hwnd_still_there = true, .key_present = true}, false},
        {"restarted beside a running one", {},
         {.hwnds = {0x130, 0x99}, .indexes = {1, 2}, .restarted = {2}, .hwnd_still_there = true, .key_present = true}, true},
        {"handles gone, number saved", {}, {.hwnds = {0x99}, .indexes = {2}, .key_present = true}, true},
        {"handles gone, other number saved", {}, {.hwnds = {0x99}, .indexes = {1}, .key_present = true}, false},
        {"handles gone, no numbers", {}, {.hwnds = {0x99}, .key_present = true}, true},
        {"an empty saved list", {}, {.key_present = true}, false},
        {"nothing saved yet", {}, {}, true},
    };
    for (const Row& row : rows) EXPECT_EQ(bare.panel._saved_window_checked(window, row.remembered, row.saved), row.ticked) << row.rule;
}

TEST_F(Ticks, ATickIsSavedAtOnceAndKeptByTheNextRebuild) {
    const auto one = client(16);
    const auto two = client(1072);
    open();
    click(*panel()._window_checks.find(one.hwnd));
    EXPECT_EQ(file()["selected_hwnds"], json::array({two.hwnd}));
    EXPECT_EQ(file()["selected_indexes"], json::array({2}));
    const auto three = client(2128);
    rescan();
    EXPECT_EQ((*panel()._window_checks.find(one.hwnd))->get(), 0);
    EXPECT_EQ((*panel()._window_checks.find(two.hwnd))->get(), 1);
    EXPECT_EQ((*panel()._window_checks.find(three.hwnd))->get(), 0) << "a newly opened window starts unticked";
    EXPECT_EQ(panel()._selected_windows().size(), 1u);

    click(ui->select_all);
    for (const auto& [hwnd, box] : panel()._window_checks) EXPECT_EQ(box->get(), 1);
    EXPECT_EQ(file()["selected_hwnds"], json::array({one.hwnd, two.hwnd, three.hwnd}));
}

TEST_F(Ticks, TheTickedWindowsArePresentOnesOrTheListedOnesWhenTheScanFindsNone) {
    const auto one = client(16);
    const auto two = client(1072);
    const auto three = client(2128);
    open();
    click(*panel()._window_checks.find(two.hwnd));
    sim::close_game_client(desktop, three);
    panel()._scan_game_windows(true);
    std::vector<GameWindow> selected = panel()._selected_windows();
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0].hwnd, one.hwnd);

    sim::close_game_client(desktop, one);
    sim::close_game_client(desktop, two);
    panel()._scan_game_windows(true);
    selected = panel()._selected_windows();
    ASSERT_EQ(selected.size(), 2u);
    EXPECT_EQ(selected[1].hwnd, three.hwnd);
}

}  // namespace
}  // namespace app_test
