// The main window's dialogs: the window-modal alert with its coloured title, grown for a long
// message, the one setup-help checklist with its button below the steps, and the prepare
// button's outcome shown in an alert.
#include "main_window_fixture.h"

namespace app_test {
namespace {

using Dialogs = MainWindowTest;

// The secondary windows of the main window that are still open.
std::vector<qt_face::CTkToplevel*> open_dialogs(const BotApp& app) {
    std::vector<qt_face::CTkToplevel*> found;
    for (auto* dialog : app.findChildren<qt_face::CTkToplevel*>())
        if (dialog->winfo_exists()) found.push_back(dialog);
    return found;
}

qt_face::CTkLabel* label_reading(const QWidget& window, const std::string& text) {
    for (auto* label : window.findChildren<qt_face::CTkLabel*>())
        if (label->cget("text").toStdString() == text) return label;
    return nullptr;
}

qt_face::CTkButton* button_reading(const QWidget& window, const std::string& text) {
    for (auto* button : window.findChildren<qt_face::CTkButton*>())
        if (button->text().toStdString() == text) return button;
    return nullptr;
}

TEST_F(Dialogs, AnAlertIsWindowModalWithItsTitleGreenOrRedAndItsButtonClosesIt) {
    open();
    app->_show_alert("ทำได้", "ข้อความ");
    app->_show_alert("ทำไม่ได้", "อีกข้อความ", false);
    const auto dialogs = open_dialogs(*app);
    ASSERT_EQ(dialogs.size(), 2u);
    for (auto* dialog : dialogs) {
        EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
        EXPECT_EQ(dialog->size(), QSize(360, 210));
    }
    ASSERT_TRUE(label_reading(*dialogs[0], "ทำได้") && label_reading(*dialogs[1], "ทำไม่ได้"));
    EXPECT_TRUE(label_reading(*dialogs[0], "ทำได้")->styleSheet().contains(app::palette::green));
    EXPECT_TRUE(label_reading(*dialogs[1], "ทำไม่ได้")->styleSheet().contains(app::palette::red));
    EXPECT_NE(label_reading(*dialogs[1], "อีกข้อความ"), nullptr);
    QTest::mouseClick(button_reading(*dialogs[1], "ตกลง"), Qt::LeftButton);
    EXPECT_FALSE(dialogs[1]->winfo_exists());
    EXPECT_TRUE(dialogs[0]->winfo_exists());
}

TEST_F(Dialogs, TheSetupHelpOpensOnceIsBuiltAgainAfterClosingAndKeepsItsButtonBelow) {
    open();
    QTest::mouseClick(button_reading(*app, "ตั้งค่าเกม"), Qt::LeftButton);
    app->_show_setup_help();
    ASSERT_EQ(open_dialogs(*app).size(), 1u);
    qt_face::CTkToplevel* help = open_dialogs(*app).front();
    EXPECT_EQ(help, app->_help_win.data());
    EXPECT_EQ(help->windowTitle().toStdString(), "ตั้งค่าเกมก่อนใช้");
    EXPECT_NE(label_reading(*help, "9. กด F9 เพื่อเริ่มหรือหยุด"), nullptr);
    EXPECT_NE(label_reading(*help, "11. กดเตรียมเครื่องครั้งแรก"), nullptr);

    ASSERT_TRUE(pump_until([&] { return help->isVisible(); }));
    help->resize(380, 480);  // as small as it goes: the steps scroll, the button stays below them
    ASSERT_TRUE(pump_until([&] { return help->height() == 480; }));
    QTest::qWait(50);  // the page's re-fit
    auto* page = help->findChild<qt_face::PageScroll*>();
    QWidget* understood = button_reading(*help, "เข้าใจแล้ว");
    ASSERT_TRUE(page && understood);
    const auto on_screen = [](const QWidget* widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); };
    EXPECT_GT(on_screen(understood).top(), on_screen(page).bottom());
    EXPECT_LE(on_screen(understood).bottom(), on_screen(help).bottom());
    EXPECT_GT(page->content->height(), page->viewport()->height());

    QTest::mouseClick(static_cast<QAbstractButton*>(understood), Qt::LeftButton);
    EXPECT_TRUE(open_dialogs(*app).empty());
    app->_show_setup_help();
    ASSERT_EQ(open_dialogs(*app).size(), 1u);
    EXPECT_NE(open_dialogs(*app).front(), help);
}

TEST_F(Dialogs, ThePrepareButtonsTeachFromTheTickedWindowAndAlertTheOutcome) {
    client({16, 40});
    open();
    app->panel._select_all_windows();
    QTest::mouseClick(button_reading(*app, "เตรียมเครื่อง"), Qt::LeftButton);
    const auto dialogs = open_dialogs(*app);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_NE(label_reading(*dialogs[0], "เตรียมเครื่องยังไม่ครบ"), nullptr);
    EXPECT_TRUE(label_reading(*dialogs[0], "เตรียมเครื่องยังไม่ครบ")->styleSheet().contains(app::palette::red));
    const std::vector<std::string> rows = logged();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0].starts_with("จอ 1: ยังไม่เจอ คลัง และ กระเป๋า")) << rows[0];
    EXPECT_TRUE(rows[1].starts_with("เก็บรูปไว้ที่ ")) << rows[1];
}

// The alert shows its message whole: as wide as its longest word, as tall as its lines at that
// width, and above the button with their gaps; the button inside the alert, which keeps at least
// its 360 by 210.
bool shows_whole_message(const qt_face::CTkToplevel& alert) {
    const auto labels = alert.findChildren<qt_face::CTkLabel*>();
    const QWidget* ok = button_reading(alert, "ตกลง");
    if (labels.size() != 2 || !ok || !alert.isVisible()) return false;
    const qt_face::CTkLabel* message = labels[1];
    const auto on_screen = [](const QWidget* widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); };
    return message->width() >= message->minimumSizeHint().width() &&
           message->height() >= message->heightForWidth(message->width()) &&
           on_screen(message).bottom() + 1 + 12 + 6 <= on_screen(ok).top() &&
           on_screen(ok).bottom() + 14 + 16 <= on_screen(&alert).bottom() && alert.width() >= 360 &&
           alert.height() >= 210;
}

TEST_F(Dialogs, AnAlertGrowsBeyondItsSizeToShowALongMessageWhole) {
    sim::GameClientSetup setup;
    setup.open_windows = {sim::ClientWindow::Storage, sim::ClientWindow::Inventory};
    client({16, 40}, setup);
    open();
    app->panel._select_all_windows();
    QTest::mouseClick(button_reading(*app, "เตรียมเครื่อง"), Qt::LeftButton);
    ASSERT_EQ(open_dialogs(*app).size(), 1u);
    qt_face::CTkToplevel* taught = open_dialogs(*app).front();
    // three lines: the window, what it learned, the folder
    ASSERT_NE(label_reading(*taught, "จอ 1: จำรูปแล้ว: คลัง · หน้าคลัง · กระเป๋า · หน้ากระเป๋า · น้ำหนักกระเป๋า\nเก็บไว้ที่ " +
                                         (data() / "user_templates").string()),
              nullptr);
    EXPECT_TRUE(pump_until([&] { return shows_whole_message(*taught); }));
    EXPECT_GT(taught->height(), 210);
    taught->destroy();

    // a folder path that no line break can split widens the alert
    app->_show_alert("เตรียมเครื่องแล้ว", "เก็บไว้ที่ C:\\Users\\Somchai\\AppData\\Local\\VostraniBot\\user_templates");
    ASSERT_EQ(open_dialogs(*app).size(), 1u);
    qt_face::CTkToplevel* wide = open_dialogs(*app).front();
    EXPECT_TRUE(pump_until([&] { return shows_whole_message(*wide); }));
    EXPECT_GT(wide->width(), 360);
}

}  // namespace
}  // namespace app_test
