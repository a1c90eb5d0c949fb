// Input routing on the simulated desktop: keys to the foreground window, the mouse to the
// window under the cursor, held state, NumLock and absolute coordinates.
#include "desktop_fixture.h"
#include "os/foreground.h"
#include "os/input.h"
#include "os/window.h"

namespace {

using sim_test::DesktopTest;
using sim_test::RecordingContent;

os::InputRecord scan_key(unsigned scan, bool up, bool extended = false) {
    return os::InputRecord::key({0, static_cast<std::uint16_t>(scan), os::KEYEVENTF_SCANCODE | (up ? os::KEYEVENTF_KEYUP : 0u) |
                                                                          (extended ? os::KEYEVENTF_EXTENDEDKEY : 0u)});
}

TEST_F(DesktopTest, KeysReachOnlyTheForegroundWindow) {
    auto front = std::make_shared<RecordingContent>();
    auto back = std::make_shared<RecordingContent>();
    add(0, 0, 100, 100, back);
    os::Hwnd f = add(200, 0, 100, 100, front);
    desktop.activate(f);

    os::send_input({scan_key(0x12, false), scan_key(0x12, true)});  // E
    ASSERT_EQ(front->keys.size(), 2u);
    EXPECT_EQ(front->keys[0].vk, static_cast<unsigned>('E'));
    EXPECT_TRUE(front->keys[0].down);
    EXPECT_FALSE(front->keys[1].down);
    EXPECT_TRUE(back->keys.empty());
}

TEST_F(DesktopTest, HeldKeysAreTrackedAcrossEveryRoute) {
    auto content = std::make_shared<RecordingContent>();
    desktop.activate(add(0, 0, 100, 100, content));

    os::keybd_event(os::VK_MENU, 0x38, os::KEYEVENTF_SCANCODE, 0);
    EXPECT_TRUE(os::get_async_key_state(os::VK_MENU) & 0x8000);
    EXPECT_TRUE(os::get_async_key_state(os::VK_LMENU) & 0x8000);
    os::send_input({scan_key(0x12, false)});
    EXPECT_TRUE(content->keys.back().alt_held) << "Alt+E arrives as a system key";

    // Releasing the right Alt does not release the left one.
    os::send_input({scan_key(0x38, true, true)});
    EXPECT_TRUE(os::get_async_key_state(os::VK_MENU) & 0x8000);
    os::keybd_event(os::VK_LMENU, 0x38, os::KEYEVENTF_KEYUP, 0);
    EXPECT_FALSE(os::get_async_key_state(os::VK_MENU) & 0x8000);
    os::send_input({scan_key(0x12, true)});
    EXPECT_FALSE(desktop.key_down('E'));
}

TEST_F(DesktopTest, NumberPadDigitsNeedNumLock) {
    auto content = std::make_shared<RecordingContent>();
    desktop.activate(add(0, 0, 100, 100, content));
    os::send_input({scan_key(0x4F, false), scan_key(0x4F, true)});  // the key that is "1" with NumLock
    EXPECT_EQ(content->keys.front().vk, 0x23u) << "End without NumLock";
    os::send_input({scan_key(0x45, false), scan_key(0x45, true)});
    EXPECT_TRUE(os::get_key_state(os::VK_NUMLOCK) & 1);
    os::send_input({scan_key(0x4F, false)});
    EXPECT_EQ(content->keys.back().vk, 0x61u) << "VK_NUMPAD1 with NumLock";
}

TEST_F(DesktopTest, AbsoluteMovesLandOnThePixelTheyWereComputedFor) {
    desktop.set_virtual_screen({-1920, 0, 1920, 1080});
    struct Case { int x, y; std::int32_t ax, ay; };
    for (Case c : {Case{-1920, 0, 0, 0}, Case{0, 540, 32768, 32768}, Case{1919, 1079, 65518, 65474}}) {
        os::MouseInput mi;
        mi.dx = c.ax;
        mi.dy = c.ay;
        mi.dwFlags = os::MOUSEEVENTF_MOVE | os::MOUSEEVENTF_ABSOLUTE | os::MOUSEEVENTF_VIRTUALDESK;
        os::send_input({os::InputRecord::mouse(mi)});
        EXPECT_EQ(*os::get_cursor_pos(), (os::Point{c.x, c.y}));
    }
}

TEST_F(DesktopTest, ClicksGoToTheWindowUnderTheCursorInClientCoordinates) {
    auto lower = std::make_shared<RecordingContent>();
    auto upper = std::make_shared<RecordingContent>();
    add(0, 0, 400, 400, lower);
    os::Hwnd top = add(100, 100, 100, 100, upper);
    desktop.activate(top);

    os::set_cursor_pos(150, 160);
    os::mouse_event(os::MOUSEEVENTF_RIGHTDOWN, 0, 0, 0, 0);
    EXPECT_TRUE(desktop.button_down(sim::MouseButton::Right));
    os::mouse_event(os::MOUSEEVENTF_RIGHTUP, 0, 0, 0, 0);
    ASSERT_EQ(upper->clicks.size(), 2u);
    EXPECT_EQ(upper->clicks[0].client, (os::Point{50, 60}));
    EXPECT_EQ(upper->clicks[0].button, sim::MouseButton::Right);
    EXPECT_TRUE(lower->clicks.empty());

    // A button held while the cursor leaves the window still comes up in it.
    os::mouse_event(os::MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    os::set_cursor_pos(350, 350);
    os::mouse_event(os::MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    EXPECT_EQ(upper->clicks.back().client, (os::Point{250, 250}));
    EXPECT_FALSE(upper->clicks.back().down);
    EXPECT_TRUE(lower->clicks.empty());
}

TEST_F(DesktopTest, EveryEventIsLoggedWithItsThreadAndTarget) {
    os::Hwnd h = add(0, 0, 100, 100);
    desktop.activate(h);
    os::keybd_event(0xE8, 0, 0, 0);
    auto log = desktop.input_log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].source, sim::InputSource::KeybdEvent);
    EXPECT_EQ(log[0].vk, 0xE8u);
    EXPECT_EQ(log[0].thread, os::get_current_thread_id());
    EXPECT_EQ(log[0].target, h);
}

TEST_F(DesktopTest, PostedMessagesReachTheWindowContent) {
    auto content = std::make_shared<RecordingContent>();
    os::Hwnd h = add(0, 0, 100, 100, content);
    ASSERT_TRUE(os::post_message(h, os::WM_INPUTLANGCHANGEREQUEST, 0, 0x04090409));
    ASSERT_EQ(content->messages.size(), 1u);
    EXPECT_EQ(content->messages[0].second, 0x04090409);
    EXPECT_FALSE(os::post_message(0xDEAD, os::WM_INPUTLANGCHANGEREQUEST, 0, 0));
}

}  // namespace
