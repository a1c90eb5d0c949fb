// The simulated desktop's view: it composes the screen when the desktop changed and repaints when
// the picture did, and only then; keys typed in it, and the hotkey keys typed in any window of the
// program, reach the desktop, a held key as a keyboard gives it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWindow>

#include "desktop_view.h"
#include "event_waits.h"
#include "function_key_relay.h"
#include "os/hotkey.h"
#include "qt_face/look.h"

namespace app {
namespace {

using app_test::pump_until;

class CountingView : public DesktopView {
public:
    using DesktopView::DesktopView;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override {
        ++paints;
        DesktopView::paintEvent(event);
    }
};

void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// A client area that counts how often the screen was composed with it.
class CountedContent : public sim::SolidContent {
public:
    CountedContent() : SolidContent(cv::Scalar(30, 160, 90)) {}
    void paint(cv::Mat& client) override {
        ++paints;
        SolidContent::paint(client);
    }
    int paints = 0;
};

os::Hwnd add_window(sim::Desktop& desktop, const os::Rect& client, std::shared_ptr<sim::WindowContent> content = {}) {
    sim::WindowSpec spec;
    spec.client = client;
    spec.content = std::move(content);
    return desktop.add_window(spec);
}

TEST(DesktopView, ComposesOnlyWhenTheDesktopChangedAndRepaintsOnlyWhenThePictureDid) {
    qt_face::ensure_app();
    sim::Desktop desktop;
    sim::DesktopScope scope(desktop);
    desktop.set_virtual_screen({0, 0, 640, 480});
    const auto counted = std::make_shared<CountedContent>();
    add_window(desktop, {20, 40, 220, 140}, counted);
    const os::Hwnd off_screen = add_window(desktop, {700, 500, 800, 600});
    KeyForwarder keys(desktop);
    CountingView view(desktop, keys);
    view.show();
    view.refresh();
    settle();
    const int painted = view.paints;
    EXPECT_GE(painted, 1);
    EXPECT_EQ(counted->paints, 1);

    for (int i = 0; i < 5; ++i) {
        view.refresh();
        settle();
    }
    EXPECT_EQ(view.paints, painted);
    EXPECT_EQ(counted->paints, 1) << "nothing changed: the screen is not composed";

    add_window(desktop, {100, 100, 300, 200});
    view.refresh();
    settle();
    EXPECT_EQ(view.paints, painted + 1);
    EXPECT_EQ(counted->paints, 2);

    desktop.move_window(off_screen, {720, 500, 820, 600});  // a change nobody sees
    view.refresh();
    settle();
    EXPECT_EQ(counted->paints, 3);
    EXPECT_EQ(view.paints, painted + 1);
}

// Hardware key events the desktop received for one virtual key: (down, up).
std::pair<int, int> hardware_presses(const sim::Desktop& desktop, unsigned vk) {
    int down = 0;
    int up = 0;
    for (const sim::InputLogEntry& entry : desktop.input_log()) {
        if (entry.source != sim::InputSource::Hardware || !entry.is_key || entry.vk != vk) continue;
        (entry.down ? down : up) += 1;
    }
    return {down, up};
}

void show_active(QWidget& window) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

TEST(DesktopView, KeysTypedInTheViewReachTheDesktopAsTheHardwares) {
    qt_face::ensure_app();
    sim::Desktop desktop;
    sim::DesktopScope scope(desktop);
    KeyForwarder forwarder(desktop);
    DesktopView view(desktop, forwarder);
    show_active(view);
    const std::pair<Qt::Key, unsigned> keys[] = {{Qt::Key_A, 0x41}, {Qt::Key_5, 0x35},       {Qt::Key_F9, 0x78},
                                                 {Qt::Key_Return, 0x0D}, {Qt::Key_Escape, 0x1B}, {Qt::Key_Left, 0x25}};
    for (const auto& [key, vk] : keys) {
        QTest::keyPress(view.windowHandle(), key);
        EXPECT_TRUE(desktop.key_down(vk)) << vk;
        QTest::keyRelease(view.windowHandle(), key);
        EXPECT_TRUE(pump_until([&] { return !desktop.key_down(vk); })) << vk;
        EXPECT_EQ(hardware_presses(desktop, vk), std::make_pair(1, 1)) << vk;
    }
    QTest::keyClick(view.windowHandle(), Qt::Key_7, Qt::KeypadModifier);
    EXPECT_TRUE(pump_until([&] { return hardware_presses(desktop, 0x67) == std::make_pair(1, 1); }));  // the number pad's 7
}

class KeyWatcher : public QWidget {
public:
    std::vector<int> pressed;

protected:
    void keyPressEvent(QKeyEvent* event) override { pressed.push_back(event->key()); }
};

// The desktop with its view and the relay of the hotkey keys, as the program has them, and another
// window of the program.
class ProgramKeys : public ::testing::Test {
protected:
    sim::Desktop desktop;
    sim::DesktopScope scope{desktop};
    KeyForwarder keys{desktop};
    DesktopView view{desktop, keys};
    const FunctionKeyRelay relay{keys, &view};
    KeyWatcher window;
};

TEST_F(ProgramKeys, TheHotkeyKeysOfAnyWindowReachTheDesktopAndTheWindowAlike) {
    show_active(window);
    for (const Qt::Key key : {Qt::Key_F6, Qt::Key_F9, Qt::Key_F12, Qt::Key_F5, Qt::Key_A})
        QTest::keyClick(window.windowHandle(), key);
    EXPECT_EQ(window.pressed, (std::vector<int>{Qt::Key_F6, Qt::Key_F9, Qt::Key_F12, Qt::Key_F5, Qt::Key_A}));
    ASSERT_TRUE(pump_until([&] { return !desktop.key_down(0x7B); }));
    EXPECT_EQ(hardware_presses(desktop, 0x75), std::make_pair(1, 1));  // F6
    EXPECT_EQ(hardware_presses(desktop, 0x78), std::make_pair(1, 1));  // F9
    EXPECT_EQ(hardware_presses(desktop, 0x7B), std::make_pair(1, 1));  // F12
    EXPECT_EQ(hardware_presses(desktop, 0x74), std::make_pair(0, 0));  // F5: no hotkey key
    EXPECT_EQ(hardware_presses(desktop, 0x41), std::make_pair(0, 0));

    show_active(view);  // the view forwards its own keys, once
    QTest::keyClick(view.windowHandle(), Qt::Key_F8);
    EXPECT_TRUE(pump_until([&] { return hardware_presses(desktop, 0x77) == std::make_pair(1, 1); }));
}

// A key event as the X window system gives it, with its own time; Qt marks a repeat or does not.
void send_key(QWindow* window, QEvent::Type type, quint64 timestamp, bool marked_repeat = false) {
    QKeyEvent event(type, Qt::Key_F9, Qt::NoModifier, QString(), marked_repeat);
    event.setTimestamp(timestamp);
    QCoreApplication::sendEvent(window, &event);
}

int hotkey_messages() {
    int count = 0;
    os::Msg message;
    while (os::peek_message(message, 0, os::WM_HOTKEY, os::WM_HOTKEY, os::PM_REMOVE)) ++count;
    return count;
}

// X tells each repeat of a held key as a release and a press with one timestamp; a system hotkey
// without repeats fires once per press all the same, in the view and in any other window alike.
TEST_F(ProgramKeys, AHeldKeyRepeatsItsKeyDownAndAHotkeyFiresOncePerPress) {
    ASSERT_TRUE(os::register_hot_key(0, 0x564F78, os::MOD_NOREPEAT, 0x78));
    quint64 time = 1000;
    for (QWidget* typed_in : {static_cast<QWidget*>(&view), static_cast<QWidget*>(&window)}) {
        show_active(*typed_in);
        QWindow* target = typed_in->windowHandle();
        desktop.clear_logs();
        send_key(target, QEvent::KeyPress, time);
        for (int repeat = 0; repeat < 6; ++repeat) {  // Qt marks some pairs, not all
            time += 40;
            send_key(target, QEvent::KeyRelease, time, repeat % 3 == 0);
            send_key(target, QEvent::KeyPress, time, repeat % 3 == 0);
        }
        send_key(target, QEvent::KeyRelease, time += 300);
        EXPECT_TRUE(pump_until([&] { return !desktop.key_down(0x78); }));
        EXPECT_EQ(hardware_presses(desktop, 0x78), std::make_pair(7, 1));
        EXPECT_EQ(hotkey_messages(), 1);

        // Let go and pressed again quickly: two presses.
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease, QEvent::KeyPress, QEvent::KeyRelease})
            send_key(target, type, time += 30);
        EXPECT_TRUE(pump_until([&] { return hardware_presses(desktop, 0x78) == std::make_pair(9, 3); }));
        EXPECT_EQ(hotkey_messages(), 2);
    }
    EXPECT_TRUE(os::unregister_hot_key(0, 0x564F78));
}

}  // namespace
}  // namespace app
