// Check box and switch: reading and setting without the command, commands, sizes and painting.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QTest>

#include "qt_face/check_box.h"

namespace qt_face {
namespace {

TEST(CheckBox, UserChangesRunTheCommandSelectAndDeselectDoNot) {
    int runs = 0;
    CTkCheckBox box(nullptr, {.text = "ช่อง 1", .command = [&] { ++runs; }});
    box.resize(box.sizeHint());
    box.select();
    EXPECT_EQ(box.get(), 1);
    box.select();
    box.deselect();
    EXPECT_EQ(box.get(), 0);
    EXPECT_EQ(runs, 0);

    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(8, box.height() / 2));
    EXPECT_EQ(box.get(), 1);
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(8, box.height() / 2));
    EXPECT_EQ(box.get(), 0);
    EXPECT_EQ(runs, 2);
}

TEST(CheckBox, TheMarkTakesClicksWithoutAnyText) {
    for (const bool as_switch : {false, true}) {
        std::unique_ptr<CTkCheckBox> box = as_switch ? std::make_unique<CTkSwitch>() : std::make_unique<CTkCheckBox>();
        box->resize(box->sizeHint());
        QTest::mouseClick(box.get(), Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        EXPECT_EQ(box->get(), 1) << as_switch;
    }
}

TEST(CheckBox, ConfigureReplacesTheCommandAndKeepsItWhenNoneIsGiven) {
    std::vector<std::string> ran;
    CTkCheckBox box(nullptr, {.text = "x"});
    box.resize(box.sizeHint());
    const auto click = [&] { QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(8, box.height() / 2)); };
    click();
    EXPECT_TRUE(ran.empty());
    box.configure({.command = [&] { ran.push_back("f"); }});
    click();
    box.configure({.command = [&] { ran.push_back("g"); }});
    click();
    box.configure({.text = "ช่อง 2"});
    click();
    EXPECT_EQ(ran, (std::vector<std::string>{"f", "g", "g"}));
    EXPECT_EQ(box.text(), QString("ช่อง 2"));
}

TEST(CheckBox, SizeHintsLeaveRoomForTheMarkAndTheText) {
    EXPECT_EQ(CTkCheckBox().sizeHint().width(), 30);
    EXPECT_EQ(CTkSwitch().sizeHint().width(), 52);
    EXPECT_GE(CTkCheckBox().sizeHint().height(), 22);
    EXPECT_GE(CTkSwitch().sizeHint().height(), 24);

    CTkCheckBox labelled(nullptr, {.text = "เก็บแท็บ 1"});
    EXPECT_EQ(labelled.sizeHint().width(), 30 + QFontMetrics(labelled.font()).horizontalAdvance("เก็บแท็บ 1"));
    EXPECT_EQ(labelled.minimumSizeHint(), labelled.sizeHint());

    EXPECT_EQ(CTkCheckBox(nullptr, {.width = 78}).minimumWidth(), 78);
    EXPECT_EQ(CTkSwitch(nullptr, {.width = 200}).minimumWidth(), 0);
}

TEST(CheckBox, PaintsItsBoxAndTick) {
    CTkCheckBox box(nullptr, {.fg_color = "#E8B86D"});
    box.resize(30, 22);  // the box spans y 3 to 19
    EXPECT_EQ(box.grab().toImage().pixelColor(9, 5), QColor("#121826"));
    box.select();
    const QImage checked = box.grab().toImage();
    EXPECT_EQ(checked.pixelColor(12, 16), QColor("#E8B86D"));
    EXPECT_EQ(checked.pixelColor(7, 15), QColor("#1A1208"));  // on the tick's lower corner
}

TEST(Switch, TrackAndKnobShowTheStateInFixedColours) {
    CTkSwitch toggle(nullptr, {.text = "ออโต้หลังเก็บ", .fg_color = "#FF0000", .progress_color = "#00FF00"});
    toggle.resize(toggle.sizeHint());
    const int middle = toggle.height() / 2;
    const QImage off = toggle.grab().toImage();
    EXPECT_EQ(off.pixelColor(30, middle), QColor("#3A4D6B"));
    EXPECT_EQ(off.pixelColor(10, middle), QColor("#F7F4EE"));  // knob from x 3 to 17
    toggle.select();
    const QImage on = toggle.grab().toImage();
    EXPECT_EQ(on.pixelColor(8, middle), QColor("#4DB6AC"));
    EXPECT_EQ(on.pixelColor(28, middle), QColor("#F7F4EE"));  // knob from x 21 to 35
}

}  // namespace
}  // namespace qt_face
