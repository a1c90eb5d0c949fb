// The log box: appending at the end, read-only state, reading, selection, keys and its menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "qt_face/log_box.h"

namespace qt_face {
namespace {

TEST(LogBox, InsertAppendsAtTheEndWhateverTheIndex) {
    CTkTextbox box;
    box.insert(0, "a\n");
    box.insert("1.0", "b\n");
    box.insert("end", "c\n");
    EXPECT_EQ(box.get(), QString("a\nb\nc\n"));
    EXPECT_EQ(box.get("1.0", "end-1c"), box.get());
}

TEST(LogBox, InsertKeepsTheReadOnlyStateItFound) {
    CTkTextbox box;
    EXPECT_TRUE(box.isReadOnly());
    box.insert("end", "ขั้น: เปิดคลัง\n");
    EXPECT_TRUE(box.isReadOnly());
    box.configure({.state = "normal"});
    box.insert("end", "x");
    EXPECT_FALSE(box.isReadOnly());
    for (const char* ignored : {"readonly", ""}) {
        box.configure({.state = ignored});
        EXPECT_FALSE(box.isReadOnly());
    }
    box.configure({});
    EXPECT_FALSE(box.isReadOnly());
    box.configure({.state = "disabled"});
    EXPECT_TRUE(box.isReadOnly());
}

TEST(LogBox, AppendingDropsTheSelectionAndLeavesTheCaretAtTheEnd) {
    CTkTextbox box;
    box.insert("end", "first\nsecond\n");
    box.selectAll();
    box.insert("end", "third\n");
    EXPECT_FALSE(box.textCursor().hasSelection());
    EXPECT_EQ(box.textCursor().position(), box.get().size());
}

TEST(LogBox, SelectedTextJoinsLinesWithLineFeeds) {
    CTkTextbox box;
    EXPECT_EQ(box.selected_text(), QString());
    box.insert("end", "12:00:01  เริ่ม\n12:00:02  หยุด");
    QTextCursor cursor = box.textCursor();
    cursor.setPosition(10);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);
    EXPECT_EQ(box.selected_text(), QString("เริ่ม\n12:00:02  หยุด"));
}

TEST(LogBox, SeeBringsTheLastLineIntoView) {
    CTkTextbox box;
    box.resize(300, 140);
    box.show();
    for (int i = 0; i < 200; ++i) box.insert("end", QString("line %1\n").arg(i));
    box.verticalScrollBar()->setValue(0);
    box.see("end");
    EXPECT_GT(box.verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(box.verticalScrollBar()->value(), box.verticalScrollBar()->maximum());
}

TEST(LogBox, CopyKeyRunsTheCopyCallbackOnceTheMenuIsInstalled) {
    CTkTextbox box;
    box.insert("end", "12:00:01  เริ่ม");
    QApplication::clipboard()->clear();
    QTest::keySequence(&box, QKeySequence::SelectAll);
    EXPECT_EQ(box.selected_text(), QString("12:00:01  เริ่ม"));
    QTest::keySequence(&box, QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), QString("12:00:01  เริ่ม"));

    QApplication::clipboard()->clear();
    int copies = 0;
    box.install_log_menu([&] { ++copies; }, [] {}, [] {});
    QTest::keySequence(&box, QKeySequence::Copy);
    EXPECT_EQ(copies, 1);
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
    QTest::keySequence(&box, QKeySequence::SelectAll);
    EXPECT_TRUE(box.textCursor().hasSelection());
}

TEST(LogBox, RightClickMenuOffersTheThreeActionsInOrder) {
    CTkTextbox box;
    box.show();
    std::vector<std::string> ran;
    box.install_log_menu([&] { ran.push_back("copy"); }, [&] { ran.push_back("copy all"); },
                         [&] { ran.push_back("save"); });
    EXPECT_EQ(box.contextMenuPolicy(), Qt::CustomContextMenu);
    QStringList offered;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions()) offered << action->text();
        menu->actions().at(1)->trigger();
        menu->close();
    });
    Q_EMIT box.customContextMenuRequested(QPoint(10, 10));
    EXPECT_EQ(offered, (QStringList{"คัดลอกที่เลือก", "คัดลอกทั้งหมด", "เซฟข้อมูลเครื่อง"}));
    EXPECT_EQ(ran, (std::vector<std::string>{"copy all"}));
    EXPECT_TRUE(box.findChildren<QMenu*>().isEmpty());
}

TEST(LogBox, FontAndHeight) {
    CTkTextbox plain;
    EXPECT_EQ(plain.font().family(), QString("Consolas"));
    EXPECT_EQ(plain.font().pointSize(), 12);
    EXPECT_EQ(plain.height(), 140);
    CTkTextbox mapped(nullptr, {.height = 90, .font = CTkFont("Consolas", 12), .wrap = "word"});
    EXPECT_EQ(mapped.font().pointSize(), 10);
    EXPECT_EQ(mapped.height(), 90);
}

}  // namespace
}  // namespace qt_face
