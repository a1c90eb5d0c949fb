// The simulated desktop's view: it composes the screen when the desktop changed and repaints when
// the picture did, and only then; keys typed in it, and the hotkey keys typed in any window of the
// program, reach the desktop.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>

#include "desktop_view.h"
#include "function_key_relay.h"
#include "qt_face/look.h"

namespace app {
namespace {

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
    CountingView view(desktop);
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
    DesktopView view(desktop);
    show_active(view);
    const std::pair<Qt::Key, unsigned> keys[] = {{Qt::Key_A, 0x41}, {Qt::Key_5, 0x35},       {Qt::Key_F9, 0x78},
                                                 {Qt::Key_Return, 0x0D}, {Qt::Key_Escape, 0x1B}, {Qt::Key_Left, 0x25}};
    for (const auto& [key, vk] : keys) {
        QTest::keyPress(view.windowHandle(), key);
        EXPECT_TRUE(desktop.key_down(vk)) << vk;
        QTest::keyRelease(view.windowHandle(), key);
        EXPECT_FALSE(desktop.key_down(vk)) << vk;
        EXPECT_EQ(hardware_presses(desktop, vk), std::make_pair(1, 1)) << vk;
    }
    QTest::keyClick(view.windowHandle(), Qt::Key_7, Qt::KeypadModifier);
    EXPECT_EQ(hardware_presses(desktop, 0x67), std::make_pair(1, 1));  // the number pad's 7
}

class KeyWatcher : public QWidget {
public:
    std::vector<int> pressed;

protected:
    void keyPressEvent(QKeyEvent* event) override { pressed.push_back(event->key()); }
};

TEST(FunctionKeyRelay, TheHotkeyKeysOfAnyWindowReachTheDesktopAndTheWindowAlike) {
    qt_face::ensure_app();
    sim::Desktop desktop;
    sim::DesktopScope scope(desktop);
    DesktopView view(desktop);
    const FunctionKeyRelay relay(desktop, &view);
    KeyWatcher window;
    show_active(window);
    for (const Qt::Key key : {Qt::Key_F6, Qt::Key_F9, Qt::Key_F12, Qt::Key_F5, Qt::Key_A})
        QTest::keyClick(window.windowHandle(), key);
    EXPECT_EQ(window.pressed, (std::vector<int>{Qt::Key_F6, Qt::Key_F9, Qt::Key_F12, Qt::Key_F5, Qt::Key_A}));
    EXPECT_EQ(hardware_presses(desktop, 0x75), std::make_pair(1, 1));  // F6
    EXPECT_EQ(hardware_presses(desktop, 0x78), std::make_pair(1, 1));  // F9
    EXPECT_EQ(hardware_presses(desktop, 0x7B), std::make_pair(1, 1));  // F12
    EXPECT_EQ(hardware_presses(desktop, 0x74), std::make_pair(0, 0));  // F5: no hotkey key
    EXPECT_EQ(hardware_presses(desktop, 0x41), std::make_pair(0, 0));

    show_active(view);  // the view forwards its own keys, once
    QTest::keyClick(view.windowHandle(), Qt::Key_F8);
    EXPECT_EQ(hardware_presses(desktop, 0x77), std::make_pair(1, 1));
}

}  // namespace
}  // namespace app
