// The secondary window: first shown on the next turn, closing by button or Escape, destroy.
#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>

#include "face_test_support.h"
#include "qt_face/button.h"
#include "qt_face/entry.h"
#include "qt_face/label.h"
#include "qt_face/main_window.h"
#include "qt_face/secondary_window.h"

namespace qt_face {
namespace {

using testing_support::Block;
using testing_support::turn_event_loop;

class SecondaryWindow : public ::testing::Test {
protected:
    void SetUp() override { owner.show(); }
    CTk owner;
};

TEST_F(SecondaryWindow, ShowsOnTheNextTurnWithWhatItsCreatorSet) {
    auto* dialog = new CTkToplevel(&owner);
    dialog->title("ตั้งค่าเกมก่อนใช้");
    dialog->geometry("360x210");
    dialog->minsize(320, 180);
    dialog->configure({.fg_color = "#172033"});
    dialog->transient(&owner);
    dialog->grab_set();
    auto* label = new CTkLabel(dialog, {.text = "ตกลง"});
    label->pack({.fill = Fill::both, .expand = true, .padx = 16, .pady = 16});
    EXPECT_FALSE(dialog->isVisible());

    turn_event_loop();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), QString("ตั้งค่าเกมก่อนใช้"));
    EXPECT_EQ(dialog->size(), QSize(360, 210));
    EXPECT_EQ(dialog->minimumSize(), QSize(320, 180));
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_EQ(dialog->palette().color(QPalette::Window), QColor("#172033"));
    EXPECT_EQ(dialog->palette().color(QPalette::Base), QColor("#172033"));
    EXPECT_TRUE(dialog->isAncestorOf(label));
    dialog->destroy();
}

TEST_F(SecondaryWindow, DestroyedInTheTurnOfItsCreationItIsNeverShown) {
    QPointer<CTkToplevel> dialog = new CTkToplevel(&owner);
    dialog->destroy();
    EXPECT_FALSE(dialog->winfo_exists());
    turn_event_loop();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_FALSE(alive(dialog));
}

TEST_F(SecondaryWindow, CloseButtonAndEscapeBothEndTheWindow) {
    for (const bool by_escape : {false, true}) {
        QPointer<CTkToplevel> dialog = new CTkToplevel(&owner);
        turn_event_loop();
        ASSERT_TRUE(dialog->isVisible());
        if (by_escape) {
            QTest::keyClick(dialog, Qt::Key_Escape);
        } else {
            dialog->close();
        }
        EXPECT_FALSE(dialog->isVisible()) << by_escape;
        EXPECT_FALSE(alive(dialog)) << "a hidden window that still exists is never shown again";
        delete dialog.data();
    }
}

TEST_F(SecondaryWindow, ReturnInAnEntryClicksNoButton) {
    auto* dialog = new CTkToplevel(&owner);
    int clicks = 0;
    int returns = 0;
    auto* button = new CTkButton(dialog, {.text = "บันทึก", .command = [&] { ++clicks; }});
    button->pack({});
    auto* entry = new CTkEntry(dialog);
    entry->pack({});
    entry->bind("<Return>", [&] { ++returns; });
    turn_event_loop();
    ASSERT_TRUE(dialog->isVisible());
    entry->setFocus();
    QTest::keyClick(entry, Qt::Key_Return);
    QTest::keyClick(entry, Qt::Key_Enter);
    EXPECT_EQ(returns, 2);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->isDefault());
    dialog->destroy();
}

TEST_F(SecondaryWindow, BackgroundIsLeftAloneWithoutAColour) {
    CTkToplevel dialog(&owner);
    const QColor before = dialog.palette().color(QPalette::Window);
    dialog.configure({.fg_color = "transparent"});
    dialog.configure({});
    EXPECT_EQ(dialog.palette().color(QPalette::Window), before);
    EXPECT_THROW(dialog.geometry("360X210"), std::invalid_argument);
}

TEST_F(SecondaryWindow, BodyLaysOutRowsLikeAnyHost) {
    CTkToplevel dialog(&owner);
    dialog.geometry("300x200");
    auto* left = new Block(&dialog);
    auto* right = new Block(&dialog);
    left->pack({.side = Side::left});
    right->pack({.side = Side::right});
    turn_event_loop();
    const QRect a = testing_support::rect_in(left, &dialog);
    const QRect b = testing_support::rect_in(right, &dialog);
    EXPECT_EQ(a.y(), b.y());
    EXPECT_EQ(a.x(), 0);
    EXPECT_EQ(b.right(), 299);
}

}  // namespace
}  // namespace qt_face
