// The main window as built: title, size and the fit to short screens, the widgets' first values
// from the settings file (or without one), the head buttons' places, the log box's gaps, the
// webhook entry's save, and the close through the window's own button.
#include <set>
#include <utility>

#include "../support/scoped_setting.h"
#include "app/run/run_control.h"
#include "flows/notify.h"
#include "foundation/config.h"
#include "main_window_fixture.h"

namespace app_test {
namespace {

namespace config = foundation::config;

std::set<int> ticked_rows(const BotApp& app) {
    std::set<int> rows;
    for (std::size_t i = 0; i < app.panel.withdraw_slot_boxes.size(); ++i)
        if (app.panel.withdraw_slot_boxes[i]->get() == 1) rows.insert(static_cast<int>(i) + 1);
    return rows;
}

using MainWindow = MainWindowTest;

TEST(MainWindowFit, ShortScreensShrinkTheWindowNeverBelow520) {
    for (const auto& [available, height] : {std::pair{1040, 800}, {832, 800}, {700, 668}, {552, 520}, {500, 520}})
        EXPECT_EQ(BotApp::_fit_height(available), height) << available;
}

TEST_F(MainWindow, WithoutASettingsFileEveryWidgetShowsItsDefaultAndNothingIsSaved) {
    flows::notify::set_webhook("https://discord.com/api/webhooks/1/left-from-before");
    app = std::make_unique<BotApp>();
    // the build's one line, before anything else reaches the log
    EXPECT_EQ(view_lines(), (std::vector<std::string>{"เวอร์ชัน 1.6.3 พร้อมแล้ว เปิดเกมแล้วกดเริ่มได้"}));
    EXPECT_TRUE(read_text(log_path()).ends_with("  เวอร์ชัน 1.6.3 พร้อมแล้ว เปิดเกมแล้วกดเริ่มได้\r\n"));
    open();
    EXPECT_EQ(app->windowTitle().toStdString(), "Vostrani Bot  1.6.3");
    EXPECT_EQ(app->width(), 460);
    EXPECT_EQ(app->minimumSize(), QSize(420, 480));
    EXPECT_EQ(app->height(), BotApp::_fit_height(app->screen()->availableGeometry().height()));

    EXPECT_EQ(app->status_label->cget("text").toStdString(), "พร้อมเริ่ม");
    EXPECT_TRUE(app->status_dot->styleSheet().contains(app::palette::muted));
    EXPECT_EQ(app->step_label->cget("text").toStdString(), "รอเริ่มงาน");
    EXPECT_EQ(app->round_label->cget("text").toStdString(), "เวลานับถอยหลังอยู่ที่แต่ละจอ");
    ASSERT_EQ(app->panel.withdraw_slot_boxes.size(), 7u);
    EXPECT_EQ(ticked_rows(*app), std::set<int>{1});
    for (const auto& amount : app->panel.withdraw_slot_amounts) EXPECT_EQ(amount->get(), "100");
    EXPECT_EQ(app->panel.auto_battle->get(), 1);
    EXPECT_EQ(app->panel.store_clicks_min->get(), "50");
    EXPECT_EQ(app->panel.store_clicks_max->get(), "50");
    for (const auto& tab : app->panel.store_tab_boxes) EXPECT_EQ(tab->get(), 1);
    EXPECT_EQ(app->panel.discord_hook->get(), "");
    EXPECT_FALSE(app->panel.discord_hook->placeholderText().isEmpty());
    EXPECT_EQ(app->start_btn->text(), app::run::RunControl::_toggle_label(false));
    EXPECT_EQ(app->once_btn->text().toStdString(), "เก็บครั้งเดียว");
    EXPECT_FALSE(flows::notify::webhook_configured());
    EXPECT_FALSE(app->busy());
    EXPECT_FALSE(app->running());
    EXPECT_FALSE(fs::exists(settings_path()));  // the first pumps and scan have passed
}

TEST_F(MainWindow, SavedSettingsGiveTheFirstValuesAndOddFormsFallBack) {
    struct Case {
        std::string settings;
        int slot_count;
        std::set<int> rows;
        int auto_battle;
        std::string second_amount;
        std::pair<std::string, std::string> clicks;
    };
    const std::vector<Case> cases{
        {R"({"withdraw_slots": [3, "5", "x", 0, 9, 2.0, -1, true], "enable_auto_battle": false, "discord_webhook": null,
             "withdraw_amount": "250"})",
         7, {3, 5}, 0, "250", {"50", "50"}},
        {R"({"withdraw_slots": [1, 6], "store_clicks_min": 80, "store_clicks_max": 20})", 5, {1}, 1, "100", {"20", "80"}},
        {R"({"withdraw_slots": null})", 7, {}, 1, "100", {"50", "50"}},  // present but not a list: no row
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.settings);
        flows::notify::set_webhook("https://discord.com/api/webhooks/1/left-from-before");
        write_text(settings_path(), one.settings);
        const sim_test::ScopedSetting rows_setting{config::STORAGE_WITHDRAW_SLOT_COUNT, one.slot_count};
        open();
        EXPECT_EQ(app->panel.withdraw_slot_boxes.size(), static_cast<std::size_t>(one.slot_count));
        EXPECT_EQ(ticked_rows(*app), one.rows);
        EXPECT_EQ(app->panel.auto_battle->get(), one.auto_battle);
        EXPECT_EQ(app->panel.withdraw_slot_amounts[1]->get().toStdString(), one.second_amount);
        EXPECT_EQ(app->panel.store_clicks_min->get().toStdString(), one.clicks.first);
        EXPECT_EQ(app->panel.store_clicks_max->get().toStdString(), one.clicks.second);
        EXPECT_FALSE(flows::notify::webhook_configured());
        EXPECT_EQ(read_text(settings_path()), one.settings);  // building saved nothing
        app->destroy();
        app.reset();
    }
}

TEST_F(MainWindow, LeavingTheWebhookEntrySavesItsAddress) {
    open();
    app->panel.discord_hook->setFocus();
    ASSERT_TRUE(pump_until([&] { return app->panel.discord_hook->hasFocus(); }));
    QTest::keyClicks(app->panel.discord_hook, "https://discord.com/api/webhooks/9/abc");
    EXPECT_FALSE(fs::exists(settings_path()));
    app->panel.withdraw_slot_amounts[0]->setFocus();
    ASSERT_TRUE(pump_until([&] { return fs::exists(settings_path()); }));
    EXPECT_NE(read_text(settings_path()).find("\"discord_webhook\": \"protected:"), std::string::npos);
    EXPECT_TRUE(flows::notify::webhook_configured());
}

TEST_F(MainWindow, TheHeadButtonsStandAtTheRightEdgeInTheirOrder) {
    open();
    QWidget* weight = nullptr;
    QWidget* machine = nullptr;
    QWidget* all = nullptr;
    for (auto* button : app->findChildren<qt_face::CTkButton*>()) {
        const std::string text = button->text().toStdString();
        if (text == "เตรียมน้ำหนัก") weight = button;
        if (text == "เตรียมเครื่อง") machine = button;
        if (text == "เลือกทั้งหมด") all = button;
    }
    ASSERT_TRUE(weight && machine && all);
    const auto on_screen = [](const QWidget* widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); };
    // the head stands 14 pixels in from the card's sides, the window list 10
    EXPECT_EQ(on_screen(all).right(), on_screen(app->window_list).right() - 4);
    // 6 pixels of padding, and the 8 the face keeps between the items of a row
    EXPECT_EQ(on_screen(machine).right() + 1 + 6 + 8, on_screen(all).left());
    EXPECT_EQ(on_screen(weight).right() + 1 + 6 + 8, on_screen(machine).left());
    EXPECT_EQ(on_screen(weight).top(), on_screen(all).top());
}

TEST_F(MainWindow, TheLogBoxHasItsOwnGapsAboveAndBelow) {
    open();
    QWidget* save = nullptr;
    QWidget* hint = nullptr;
    for (auto* button : app->findChildren<qt_face::CTkButton*>())
        if (button->text().toStdString() == "เซฟข้อมูลเครื่อง") save = button;
    for (auto* label : app->findChildren<qt_face::CTkLabel*>())
        if (label->text().startsWith(QStringLiteral("กดคัดลอกข้อความแล้วแปะมาได้"))) hint = label;
    ASSERT_TRUE(save && hint);
    const auto on_screen = [](const QWidget* widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); };
    const QWidget* head_row = save->parentWidget()->parentWidget();  // the button's wrapper, then its row
    EXPECT_EQ(app->log->height(), 140);
    // the 6 pixels between a card's slots, then the box's own 8 above and 4 below
    EXPECT_EQ(on_screen(head_row).bottom() + 1 + 6 + 8, on_screen(app->log).top());
    EXPECT_EQ(on_screen(app->log).bottom() + 1 + 4 + 6, on_screen(hint).top());
}

TEST_F(MainWindow, TheCloseButtonStopsTheRunControlAndSavesTheSettings) {
    open();
    app->panel.withdraw_slot_boxes[3]->select();
    app->close();  // the window's own close button
    EXPECT_TRUE(fs::exists(settings_path()));
    EXPECT_NE(read_text(settings_path()).find("\"withdraw_slots\": [\n    1,\n    4\n  ]"), std::string::npos);
    EXPECT_FALSE(app->isVisible());
    EXPECT_EQ(app->start_btn->text(), app::run::RunControl::_toggle_label(false));
}

}  // namespace
}  // namespace app_test
