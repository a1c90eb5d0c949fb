// The editors as the user works them: names, minutes, withdraw rows across windows, steppers,
// select-all, the webhook entry, saves during a run and a rebuild in the middle of typing.
#include "foundation/config.h"
#include "panel_fixture.h"

namespace app_test {
namespace {

namespace config = foundation::config;
using Editors = PanelTest;

TEST_F(Editors, ARenameWithEnterIsCleanedAndShownEverywhere) {
    client(16);
    const auto two = client(1072);
    open();
    qt_face::CTkEntry* entry = *panel()._window_names.find(two.hwnd);
    type_into(entry, QString::fromUtf8("  ฟาร์ม   ทอง "));
    EXPECT_EQ(panel()._withdraw_edit_hwnd, two.hwnd) << "the focus entering the entry chose the window";
    EXPECT_EQ(panel().withdraw_window_hint->text(), QString::fromUtf8("กำลังตั้งค่าจอ 2 · ฟาร์ม ทอง"));
    EXPECT_EQ(file()["window_names"][std::to_string(two.hwnd)], "ฟาร์ม ทอง");
    EXPECT_EQ(file()["window_names_by_index"]["2"], "ฟาร์ม ทอง");
    EXPECT_EQ(entry->text(), QString::fromUtf8("  ฟาร์ม   ทอง ")) << "the entry keeps what was typed";
}

TEST_F(Editors, TypedMinutesAreReadSavedAndShownAsUsed) {
    const auto game = client(16);
    open();
    type_into(panel().detail_min, "1,5");
    EXPECT_EQ(panel().detail_min->text(), "1.5");
    EXPECT_EQ(file()["window_intervals"][std::to_string(game.hwnd)], 1.5);
    type_into(panel().detail_min, "abc");
    EXPECT_EQ(panel().detail_min->text(), "30");
    type_into(panel().detail_min, "60");  // above the maximum of 30
    EXPECT_EQ(panel().detail_min->text(), "30");
    EXPECT_EQ(panel().detail_max->text(), "60");
    EXPECT_EQ(file()["window_intervals_max_by_index"]["1"], 60);
    type_into(panel().detail_min, "4", false);
    EXPECT_EQ(panel()._window_range_label(game.hwnd), "4-60 นาที") << "typing counts before any save";
}

TEST_F(Editors, EachWindowKeepsItsWithdrawRowsWhenTheEditorMovesBetweenThem) {
    const auto one = client(16);
    const auto two = client(1072);
    open();
    click(panel().withdraw_slot_boxes[2]);
    type_into(panel().withdraw_slot_amounts[2], "250", false);  // typed, not confirmed
    click(*panel()._window_rows.find(two.hwnd));
    EXPECT_EQ(panel().withdraw_slot_boxes[2]->get(), 0);
    EXPECT_EQ(panel().withdraw_slot_amounts[2]->text(), "100");
    click(panel().withdraw_slot_boxes[5]);
    click(*panel()._window_rows.find(one.hwnd));
    EXPECT_EQ(panel().withdraw_slot_boxes[0]->get(), 0) << "a window nothing was saved for starts with no rows";
    EXPECT_EQ(panel().withdraw_slot_boxes[2]->get(), 1);
    EXPECT_EQ(panel().withdraw_slot_boxes[5]->get(), 0);
    EXPECT_EQ(panel().withdraw_slot_amounts[2]->text(), "250");
    EXPECT_EQ(file()["withdraw_slots_hwnd"][std::to_string(two.hwnd)], json::array({6}));
    EXPECT_EQ(file()["withdraw_amounts_by_index"]["1"]["3"], 250);
    EXPECT_EQ(*config::STORAGE_WITHDRAW_SLOTS.get(), std::vector<int>{2});
    EXPECT_EQ(config::STORAGE_WITHDRAW_AMOUNT.get(), 250);
}

TEST_F(Editors, TheIntervalStepperStepsInDoubleArithmetic) {
    client(16);
    open();
    type_into(panel().detail_min, "0.1");
    qt_face::CTkButton* plus = stepper_button(panel().detail_min, "+");
    qt_face::CTkButton* minus = stepper_button(panel().detail_min, "-");
    const char* up[] = {"1.1", "2.1", "3.1"};
    for (const char* text : up) {
        click(plus);
        EXPECT_EQ(panel().detail_min->text(), text);
    }
    EXPECT_EQ(panel().detail_max->text(), "30");
    const char* down[] = {"2.1", "1.1", "0.10000000000000009", "0.1"};
    for (const char* text : down) {
        click(minus);
        EXPECT_EQ(panel().detail_min->text(), text);
    }
}

TEST_F(Editors, TheStoreClickSteppersMoveByFiveAndTheSaveOrdersThePair) {
    open();
    click(stepper_button(panel().store_clicks_min, "+"));
    EXPECT_EQ(panel().store_clicks_min->text(), "50");
    EXPECT_EQ(panel().store_clicks_max->text(), "55");
    EXPECT_EQ(config::STORE_CLICKS_MAX.get(), 55);
    EXPECT_EQ(config::STORE_FIRST_SLOT_CLICKS.get(), 55);
    type_into(panel().store_clicks_max, "298");
    click(stepper_button(panel().store_clicks_max, "+"));
    EXPECT_EQ(panel().store_clicks_max->text(), "300");
    type_into(panel().store_clicks_min, "1");
    click(stepper_button(panel().store_clicks_min, "-"));
    EXPECT_EQ(panel().store_clicks_min->text(), "1");
    EXPECT_EQ(file()["store_clicks"], 300);
}

TEST_F(Editors, TheHotbarStepperStaysWithinItsBoundsAndCountsOnlyWhenTheItemIsOn) {
    const auto game = client(16);
    open();
    type_into(panel().detail_item, "49");
    qt_face::CTkButton* plus = stepper_button(panel().detail_item, "+");
    click(plus);
    click(plus);
    EXPECT_EQ(panel().detail_item->text(), "50");
    EXPECT_EQ(panel()._window_use_item_times(game.hwnd), 0) << "the hotbar item is off";
    click(panel().detail_use);
    EXPECT_EQ(config::USE_ITEM_TIMES.get(), 50);
    EXPECT_EQ(file()["use_item_times_hwnd"][std::to_string(game.hwnd)], 50);
}

TEST_F(Editors, ASaveDuringARunWritesTheFileButLeavesTheConfiguration) {
    client(16);
    open();
    host().run_busy = true;
    click(panel().detail_ammo);
    click(stepper_button(panel().store_clicks_max, "+"));
    EXPECT_FALSE(config::STORE_CHECK_AMMO.get());
    EXPECT_EQ(config::STORE_CLICKS_MAX.get(), 50);
    EXPECT_EQ(file()["store_clicks_max"], 55);
    EXPECT_EQ(file()["store_check_ammo_by_index"], json::array({1}));
    host().run_busy = false;
    const app::settings::run_options options = panel()._capture_run_options();
    EXPECT_TRUE(options.windows.begin()->second.ammo);
    EXPECT_TRUE(config::STORE_CHECK_AMMO.get());
}

TEST_F(Editors, TheWebhookAddressIsHandedOverWithoutItsBlanksWhenTheEntryIsLeft) {
    open();
    type_into(panel().discord_hook, "  https://discord.com/api/webhooks/1/abc  ", false);
    EXPECT_EQ(host().webhooks.size(), 1u) << "only the start handed an address over";
    click(panel().detail_min);
    EXPECT_EQ(host().webhooks.back(), "https://discord.com/api/webhooks/1/abc");
    EXPECT_EQ(panel()._saved["discord_webhook"], "https://discord.com/api/webhooks/1/abc");
}

TEST_F(Editors, ARebuildWhileANameIsTypedWritesNothingAndKeepsTheText) {
    const auto one = client(16);
    open();
    qt_face::CTkEntry* entry = *panel()._window_names.find(one.hwnd);
    type_into(entry, "half typed", false);
    ASSERT_TRUE(entry->hasFocus());
    ASSERT_FALSE(file_exists());
    client(1072);
    rescan();
    EXPECT_FALSE(file_exists()) << "the rebuild saved nothing";
    EXPECT_EQ((*panel()._window_names.find(one.hwnd))->text(), "half typed");
    EXPECT_EQ(panel()._withdraw_edit_hwnd, one.hwnd);
}

TEST_F(Editors, APanelThatGoesBeforeItsWindowIsCalledNoMore) {
    client(16);
    open();
    type_into(panel().detail_min, "45", false);
    ui->panel.reset();
    ui->window->close();  // ends the focused entry's editing
    turn();
    EXPECT_FALSE(file_exists());
}

}  // namespace
}  // namespace app_test
