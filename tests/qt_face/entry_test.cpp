// The entry: Tk-style insert and delete, focus and return bindings, sizes, and the clipboard hook.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QTest>

#include "qt_face/clipboard_entry.h"
#include "qt_face/entry.h"

namespace qt_face {
namespace {

TEST(Entry, InsertPutsTextInFrontOnlyAtIndexZero) {
    struct Case {
        TkIndex index;
        QString expected;
    };
    const Case cases[] = {{0, "abcd"}, {"end", "cdab"}, {1, "cdab"}, {"1.0", "cdab"}};
    for (const Case& c : cases) {
        CTkEntry entry;
        entry.setText("cd");
        entry.insert(c.index, "ab");
        EXPECT_EQ(entry.get(), c.expected);
    }
    CTkEntry amount;
    amount.insert(0, 25);
    EXPECT_EQ(amount.get(), QString("25"));
}

TEST(Entry, OnlyDeleteFromZeroToEndEmptiesTheField) {
    struct Case {
        TkIndex start;
        std::optional<TkIndex> end;
        QString expected;
    };
    const Case cases[] = {
        {0, TkIndex("end"), ""}, {0, std::nullopt, "จอ 1"}, {1, TkIndex("end"), "จอ 1"}, {0, TkIndex(3), "จอ 1"}};
    for (const Case& c : cases) {
        CTkEntry entry;
        entry.setText("จอ 1");
        entry.delete_(c.start, c.end);
        EXPECT_EQ(entry.get(), c.expected);
    }
}

TEST(Entry, FocusInRunsOnlyTheLatestCallback) {
    CTkEntry entry;
    std::vector<std::string> ran;
    entry.bind("<FocusIn>", [&] { ran.push_back("f"); });
    entry.bind("<FocusIn>", [&] { ran.push_back("g"); });
    QFocusEvent focus_in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&entry, &focus_in);
    EXPECT_EQ(ran, (std::vector<std::string>{"g"}));
}

TEST(Entry, ReturnEndsEditingSoBothBindingsRunAndTheyAddUp) {
    CTkEntry entry;
    std::vector<std::string> ran;
    entry.bind("<FocusOut>", [&] { ran.push_back("out"); });
    entry.bind("<FocusOut>", [&] { ran.push_back("out again"); });
    entry.bind("<Return>", [&] { ran.push_back("return"); });
    entry.bind("<Button-3>", [&] { ran.push_back("never"); });
    entry.bind("<Control-v>", [&] { ran.push_back("never"); });
    QTest::keyClick(&entry, Qt::Key_Return);
    std::sort(ran.begin(), ran.end());
    EXPECT_EQ(ran, (std::vector<std::string>{"out", "out again", "return"}));
}

TEST(Entry, InsertAndDeleteRunNoBinding) {
    CTkEntry entry;
    int runs = 0;
    entry.bind("<FocusOut>", [&] { ++runs; });
    entry.bind("<Return>", [&] { ++runs; });
    entry.insert(0, "1");
    entry.delete_(0, TkIndex("end"));
    EXPECT_EQ(runs, 0);
}

TEST(Entry, AFailingBindingIsReported) {
    CTkEntry entry;
    entry.bind("<Return>", [] { throw std::runtime_error("bad amount"); });
    ::testing::internal::CaptureStderr();
    QTest::keyClick(&entry, Qt::Key_Return);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("bad amount"), std::string::npos);
}

TEST(Entry, SizeAlignmentAndPlaceholder) {
    CTkEntry plain;
    const int line = QFontMetrics(plain.font()).height();
    EXPECT_EQ(plain.font().pointSize(), 12);
    EXPECT_EQ(plain.height(), line + 6);
    EXPECT_EQ(plain.maximumWidth(), QWIDGETSIZE_MAX);
    EXPECT_TRUE(plain.alignment() & Qt::AlignLeft);
    EXPECT_TRUE(plain.placeholderText().isEmpty());

    CTkEntry sized(nullptr, {.width = 70, .height = line + 30, .justify = "center", .placeholder_text = "ชื่อจอ"});
    EXPECT_EQ(sized.width(), 70);
    EXPECT_EQ(sized.height(), line + 26);
    EXPECT_EQ(sized.alignment(), Qt::AlignCenter);
    EXPECT_EQ(sized.placeholderText(), QString("ชื่อจอ"));

    EXPECT_TRUE(CTkEntry(nullptr, {.justify = "right"}).alignment() & Qt::AlignLeft);
    EXPECT_EQ(CTkEntry(nullptr, {.font = CTkFont("Segoe UI", 12)}).font().pointSize(), 10);
}

TEST(EntryClipboardHook, FaceEntryKeepsItsOwnClipboardKeysAndMenu) {
    CTkEntry entry;
    entry.setText("https://example.invalid/hook");
    int runs = 0;
    entry.bind("<Return>", [&] { ++runs; });
    enable_entry_clipboard(entry);
    EXPECT_EQ(entry.contextMenuPolicy(), Qt::DefaultContextMenu);

    entry.selectAll();
    QTest::keySequence(&entry, QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), QString("https://example.invalid/hook"));
    QApplication::clipboard()->setText("ชื่อใหม่");
    entry.selectAll();
    QTest::keySequence(&entry, QKeySequence::Paste);
    EXPECT_EQ(entry.get(), QString("ชื่อใหม่"));
    QTest::keyClick(&entry, Qt::Key_Return);
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace qt_face
