// Labels and buttons: plain text, alignment, colours, fonts, sizes and commands.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QTest>
#include <stdexcept>

#include "face_test_support.h"
#include "qt_face/button.h"
#include "qt_face/label.h"
#include "qt_face/pack_host.h"

namespace qt_face {
namespace {

QColor text_colour(QWidget& widget) {
    widget.ensurePolished();
    return widget.palette().color(widget.foregroundRole());
}

TEST(Label, ShowsMarkupAsTheCharactersTyped) {
    const QString name = "<b>จอ</b> & <i>2</i>";
    CTkLabel label(nullptr, {.text = name});
    EXPECT_EQ(label.cget("text"), name);
    label.setWordWrap(false);
    const int literal_width = QFontMetrics(label.font()).horizontalAdvance(name);
    EXPECT_GE(label.sizeHint().width(), literal_width);  // rich text would drop the tags
}

TEST(Label, OnlyAnchorEAlignsRight) {
    const std::pair<QString, Qt::Alignment> table[] = {
        {"e", Qt::AlignRight | Qt::AlignVCenter},
        {"w", Qt::AlignLeft | Qt::AlignTop},
        {"center", Qt::AlignLeft | Qt::AlignTop},
        {"", Qt::AlignLeft | Qt::AlignTop},
    };
    for (const auto& [anchor, alignment] : table) {
        CTkLabel label(nullptr, {.anchor = anchor});
        EXPECT_EQ(label.alignment(), alignment) << anchor.toStdString();
    }
}

TEST(Label, ColourAndTextChangeThroughConfigure) {
    CTkLabel label(nullptr, {.text = "5:00", .text_color = ""});
    EXPECT_EQ(text_colour(label), QColor("#F4EFE6"));
    label.configure({.text_color = "#E8B86D"});
    EXPECT_EQ(text_colour(label), QColor("#E8B86D"));
    EXPECT_EQ(label.cget("text"), QString("5:00"));
    label.configure({});
    EXPECT_EQ(label.cget("text"), QString("5:00"));
    label.configure({.text = ""});
    EXPECT_EQ(label.cget("text"), QString());
    try {
        label.cget("text_color");
        FAIL() << "cget accepted text_color";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "text_color");
    }
}

TEST(Label, FontWithoutOptionIsTwelvePointsAndAFaceFontIsMapped) {
    EXPECT_EQ(CTkLabel(nullptr).font().pointSize(), 12);
    EXPECT_EQ(CTkLabel(nullptr, {.font = CTkFont("Segoe UI", 12)}).font().pointSize(), 10);
    EXPECT_EQ(CTkLabel(nullptr).font().family(), QString("Segoe UI"));
}

TEST(Label, WrapsLongTextAtTheWidthItIsGiven) {
    CTkLabel label(nullptr, {.text = QString("คำ ").repeated(60)});
    EXPECT_GT(label.heightForWidth(120), 2 * label.heightForWidth(1200));
}

TEST(MousePress, FramesAndLabelsTakeAReplacementHandler) {
    PackHost host;
    auto* frame = new CTkFrame(&host);
    auto* label = new CTkLabel(&host, {.text = "จอ 1"});
    frame->resize(50, 20);
    label->resize(50, 20);
    std::vector<std::string> pressed;
    frame->set_mouse_press([&](QMouseEvent* event) {
        pressed.push_back(event->button() == Qt::LeftButton ? "frame left" : "frame other");
    });
    label->set_mouse_press([&](QMouseEvent*) { throw std::runtime_error("row select failed"); });
    QTest::mousePress(frame, Qt::LeftButton, {}, QPoint(5, 5));
    ::testing::internal::CaptureStderr();
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("row select failed"), std::string::npos);
    EXPECT_EQ(pressed, (std::vector<std::string>{"frame left"}));
}

TEST(Button, HeightIsAlwaysFixedAndWidthOnlyWhenAsked) {
    CTkButton plain(nullptr, {.text = "เริ่ม"});
    const int line = QFontMetrics(plain.font()).height();
    EXPECT_EQ(plain.font().pointSize(), 12);
    EXPECT_EQ(plain.minimumHeight(), line + 6);
    EXPECT_EQ(plain.maximumHeight(), line + 6);
    EXPECT_EQ(plain.maximumWidth(), QWIDGETSIZE_MAX);

    CTkButton tall(nullptr, {.text = "เริ่ม", .height = line + 30});
    EXPECT_EQ(tall.height(), line + 26);

    const QString caption = "บันทึกการตั้งค่าทั้งหมด";
    CTkButton narrow(nullptr, {.text = caption, .width = 10});
    const int advance = QFontMetrics(narrow.font()).horizontalAdvance(caption);
    EXPECT_EQ(narrow.width(), advance + 20);
    narrow.configure({.text = caption + caption});
    EXPECT_EQ(narrow.width(), advance + 20);

    CTkButton wide(nullptr, {.text = "OK", .width = 300, .font = CTkFont("Segoe UI", 12)});
    EXPECT_EQ(wide.width(), 300);
    EXPECT_EQ(wide.font().pointSize(), 10);
}

TEST(Button, ConfigureReplacesTheCommand) {
    std::vector<std::string> ran;
    CTkButton button(nullptr, {.text = "หยุด"});
    button.resize(80, 30);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_TRUE(ran.empty());

    button.configure({.command = [&] { ran.push_back("f"); }});
    button.configure({.command = [&] { ran.push_back("g"); }});
    QTest::mouseClick(&button, Qt::LeftButton);
    button.configure({.text = "เริ่ม"});
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(ran, (std::vector<std::string>{"g", "g"}));
}

TEST(Button, AFailingCommandIsReportedAndTheButtonGoesOn) {
    int runs = 0;
    CTkButton button(nullptr, {.command = [&] {
                                   ++runs;
                                   throw std::runtime_error("webhook test failed");
                               }});
    button.resize(80, 30);
    ::testing::internal::CaptureStderr();
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("webhook test failed"), std::string::npos);
    EXPECT_EQ(runs, 2);
}

TEST(Button, ColoursComeFromOptionsAndConfigure) {
    CTkButton button(nullptr, {.fg_color = "#2E7D32", .text_color = "#101010"});
    EXPECT_EQ(text_colour(button), QColor("#101010"));
    const QImage before = button.grab().toImage();
    EXPECT_EQ(before.pixelColor(button.width() / 2, 2), QColor("#2E7D32"));
    button.configure({.fg_color = "#C62828"});
    const QImage after = button.grab().toImage();
    EXPECT_EQ(after.pixelColor(button.width() / 2, 2), QColor("#C62828"));
}

}  // namespace
}  // namespace qt_face
