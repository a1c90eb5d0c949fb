// The game-window list on a simulated desktop: clients appear, go, change order, size and title;
// the scan cache; discoveries that fail or lose a window on the way.
#include "os/clock.h"
#include "os/foreground.h"
#include "panel_fixture.h"

namespace app_test {
namespace {

using WindowList = PanelTest;

int enumerations(const sim::Desktop& desktop) {
    int count = 0;
    for (const sim::CallLogEntry& call : desktop.call_log()) count += call.name == "enum_windows";
    return count;
}

TEST_F(WindowList, AtFirstStartEveryClientIsListedTickedWithTheFirstUnderEdit) {
    const auto left = client(16);
    const auto right = client(1072);
    open();
    EXPECT_EQ(panel()._hwnds, (std::vector<Hwnd>{left.hwnd, right.hwnd}));
    ASSERT_EQ(panel()._window_checks.size(), 2u);
    int number = 1;
    for (const auto& [hwnd, box] : panel()._window_checks) {
        EXPECT_EQ(box->text(), "จอ " + QString::number(number++));
        EXPECT_EQ(box->get(), 1);
    }
    EXPECT_EQ(panel()._withdraw_edit_hwnd, left.hwnd);
    EXPECT_TRUE(marked(*panel()._window_rows.find(left.hwnd)));
    EXPECT_FALSE(marked(*panel()._window_rows.find(right.hwnd)));
    EXPECT_EQ(panel().withdraw_window_hint->text(), "กำลังตั้งค่าจอ 1");
    EXPECT_EQ((*panel()._window_names.find(left.hwnd))->placeholderText(), "16,40");
    EXPECT_EQ((*panel()._window_countdowns.find(left.hwnd))->text(), "30 นาที");
    EXPECT_EQ(ui->game_label->text(), "เจอ 2 จอ");
    EXPECT_EQ(ui->size_label->text(), "ขนาดจอถูกแล้วทั้ง 2 จอ (1024x768)");
    EXPECT_FALSE(file_exists()) << "listing windows saves nothing";
}

TEST_F(WindowList, WhenEveryClientClosesTheListSaysSo) {
    const auto left = client(16);
    const auto right = client(1072);
    open();
    sim::close_game_client(desktop, left);
    sim::close_game_client(desktop, right);
    rescan();
    EXPECT_TRUE(panel()._hwnds.empty());
    EXPECT_TRUE(panel()._window_checks.empty());
    const std::vector<qt_face::Packable*> children = ui->window_list->winfo_children();
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(dynamic_cast<qt_face::CTkLabel*>(children[0])->text(), "ยังไม่เจอจอเกม");
    EXPECT_FALSE(panel()._withdraw_edit_hwnd);
    EXPECT_EQ(panel().withdraw_window_hint->text(), "ยังไม่เจอจอเกม จะใช้ค่านี้เป็นค่าเริ่มเมื่อเจอจอ");
    EXPECT_EQ(ui->game_label->text(), "ยังไม่เจอเกม");
    EXPECT_EQ(ui->size_label->text(), "เปิดเกม แล้วตั้งความละเอียดเป็น 1024x768");
}

TEST_F(WindowList, ClientsThatChangeOrderAreListedAgainWithNewNumbers) {
    const auto left = client(16);
    const auto right = client(1072);
    open();
    const QPointer<qt_face::CTkCheckBox> old_box = *panel()._window_checks.find(left.hwnd);
    rescan();
    EXPECT_EQ(*panel()._window_checks.find(left.hwnd), old_box) << "an unchanged scan rebuilds nothing";

    desktop.move_window(right.hwnd, {0, 300, 1024, 1068});
    desktop.move_window(left.hwnd, {1100, 40, 2124, 808});
    rescan();
    EXPECT_EQ(panel()._hwnds, (std::vector<Hwnd>{right.hwnd, left.hwnd}));
    EXPECT_TRUE(old_box.isNull()) << "the rows were built again";
    EXPECT_EQ((*panel()._window_checks.find(right.hwnd))->text(), "จอ 1");
    EXPECT_EQ((*panel()._window_checks.find(left.hwnd))->text(), "จอ 2");
    EXPECT_EQ(panel()._withdraw_edit_hwnd, left.hwnd) << "the window under edit stays while listed";
}

TEST_F(WindowList, AResizedClientKeepsItsRowAndTheSizeLineNamesIt) {
    const auto left = client(16);
    const auto right = client(1072);
    open();
    const QPointer<qt_face::CTkCheckBox> box = *panel()._window_checks.find(right.hwnd);
    desktop.move_window(right.hwnd, {1072, 40, 2352, 760});
    rescan();
    EXPECT_EQ(*panel()._window_checks.find(right.hwnd), box);
    EXPECT_EQ(box->text(), "จอ 2");
    const std::string fault = "จอ 2 เป็น 1280x720 ตั้งในเกมเป็น 1024x768 แล้วทำสเกล Windows เป็น 100%";
    EXPECT_EQ(ui->size_label->text().toStdString(), fault);
    EXPECT_TRUE(ui->size_label->styleSheet().contains(app::palette::red));
    const std::vector<GameWindow> windows = panel()._selected_windows();
    EXPECT_EQ(panel()._blocked_by_size(windows), std::vector<std::string>{fault});
    EXPECT_TRUE(panel()._blocked_by_size({windows[0]}).empty());
    (void)left;
}

TEST_F(WindowList, ARetitledClientIsStillListedByItsProcess) {
    const auto game = client(16);
    open();
    desktop.set_title(game.hwnd, "Loading...");
    rescan();
    EXPECT_EQ(panel()._hwnds, std::vector<Hwnd>{game.hwnd});
}

TEST_F(WindowList, TheScanIsKeptForFiveSeconds) {
    client(16);
    open();
    desktop.clear_logs();
    const auto first = panel()._scan_game_windows();
    EXPECT_EQ(panel()._scan_game_windows(), first);
    EXPECT_EQ(enumerations(desktop), 0) << "the rescan's scan is still young";
    os::sleep(4.9);
    panel()._selected_windows();
    panel()._known_windows();
    EXPECT_EQ(enumerations(desktop), 0);
    os::sleep(0.1);
    EXPECT_NE(panel()._scan_game_windows(), first);
    EXPECT_EQ(enumerations(desktop), 1);
    panel()._scan_game_windows(true);
    EXPECT_EQ(enumerations(desktop), 2);
}

TEST_F(WindowList, AFailedDiscoveryLeavesTheLabelAndTriesAgainLater) {
    client(16);
    open();
    ProgressLines lines;
    host().discovery = []() -> std::vector<GameWindow> { throw std::runtime_error("enumeration failed"); };
    const std::size_t delays = host().delays.size();
    rescan();
    EXPECT_EQ(lines.lines, std::vector<std::string>{"หาจอไม่สำเร็จ — enumeration failed"});
    EXPECT_EQ(ui->game_label->text(), "เจอ 1 จอ");
    ASSERT_EQ(host().delays.size(), delays + 1);
    EXPECT_EQ(host().delays.back(), 5000);
}

TEST_F(WindowList, AWindowThatClosesRightAfterItWasFoundIsLeftOut) {
    const auto a = client(16);
    const auto b = client(1072);
    const auto c = client(2128);
    open();
    ProgressLines lines;
    const auto closing = client(3184);
    host().discovery = [&] {
        std::vector<GameWindow> found = host().SettingsHost::find_game_windows();
        sim::close_game_client(desktop, closing);
        return found;
    };
    rescan();
    EXPECT_EQ(panel()._hwnds, (std::vector<Hwnd>{a.hwnd, b.hwnd, c.hwnd}));
    ASSERT_EQ(lines.lines.size(), 2u);
    EXPECT_EQ(lines.lines[0].rfind("ข้ามจอ hwnd=" + std::to_string(closing.hwnd) + " อ่านขนาดไม่ได้ — ", 0), 0u);
    EXPECT_EQ(lines.lines[1].rfind("หาจอไม่สำเร็จ — ", 0), 0u);
    EXPECT_EQ(ui->game_label->text(), "เจอ 3 จอ") << "the failed rescan leaves the label";

    host().discovery = nullptr;
    const QPointer<qt_face::CTkCheckBox> box = *panel()._window_checks.find(a.hwnd);
    rescan();
    EXPECT_EQ(*panel()._window_checks.find(a.hwnd), box) << "the next rescan finds the listed windows";
    EXPECT_EQ(lines.lines.size(), 2u);
}

TEST_F(WindowList, APressOnARowPutsItsWindowUnderEdit) {
    const auto left = client(16);
    const auto right = client(1072);
    open();
    QTest::mouseClick(*panel()._window_countdowns.find(right.hwnd), Qt::RightButton);
    turn();
    EXPECT_EQ(panel()._withdraw_edit_hwnd, right.hwnd);
    EXPECT_TRUE(marked(*panel()._window_rows.find(right.hwnd)));
    EXPECT_FALSE(marked(*panel()._window_rows.find(left.hwnd)));
    const std::string saved = file_text();
    click(*panel()._window_rows.find(right.hwnd));
    EXPECT_EQ(file_text(), saved) << "choosing the window under edit again saves nothing";
    click(*panel()._window_rows.find(left.hwnd));
    EXPECT_EQ(panel()._withdraw_edit_hwnd, left.hwnd);
}

TEST_F(WindowList, TheFindButtonBringsTheGameWindowToTheFrontAndSaysSo) {
    client(16);
    const auto right = client(1072);
    open();
    type_into(*panel()._window_names.find(right.hwnd), "farm");
    qt_face::CTkButton* find = nullptr;
    for (auto* button : (*panel()._window_rows.find(right.hwnd))->findChildren<qt_face::CTkButton*>()) find = button;
    desktop.set_foreground_policy({sim::ForegroundPolicy::Kind::Never});
    click(find);
    EXPECT_EQ(host().log.back(), "โฟกัสจอ 2 · farm ไม่สำเร็จ");
    desktop.set_foreground_policy({});
    click(find);
    EXPECT_EQ(host().log.back(), "โฟกัสจอ 2 · farm แล้ว");
    EXPECT_EQ(os::get_foreground_window(), right.hwnd);
    sim::close_game_client(desktop, right);
    click(*panel()._window_rows.find(panel()._hwnds.front()));
    click(find);  // the row stays until the next rescan
    EXPECT_EQ(host().log.back(), "โฟกัสจอ 2 · farm ไม่สำเร็จ");
    EXPECT_EQ(panel()._withdraw_edit_hwnd, right.hwnd);
}

TEST_F(WindowList, ARebuildInTimerModeArmsTheNewlyTickedWindows) {
    client(16);
    open();
    host().timer_mode = true;
    client(1072);
    rescan();
    EXPECT_EQ(host().arm_requests, 1);
    host().timer_mode = false;
    client(2128);
    rescan();
    EXPECT_EQ(host().arm_requests, 1);
}

}  // namespace
}  // namespace app_test
