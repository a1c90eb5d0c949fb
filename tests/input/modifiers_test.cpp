// Key holds and the Alt release by every route.
#include "foundation/alt_release_hook.h"
#include "foundation/errors.h"
#include "input/keys.h"
#include "input/modifiers.h"
#include "input_fixture.h"

namespace input_test {
namespace {

using sim::InputSource;

class Modifiers : public InputTest {};

TEST_F(Modifiers, HoldAndReleaseByScanCode) {
    ScopedBackend backend("sendinput");
    input::hold_key("Shift");
    EXPECT_TRUE(desktop.key_down(os::VK_SHIFT));
    input::release_key("shift");
    EXPECT_FALSE(desktop.key_down(os::VK_SHIFT));
    const auto sent = events(InputSource::SendInput);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].scan, 42u);
    EXPECT_EQ(sent[0].flags, os::KEYEVENTF_SCANCODE);
    EXPECT_EQ(sent[1].flags, os::KEYEVENTF_SCANCODE | os::KEYEVENTF_KEYUP);
    EXPECT_THROW(input::hold_key("win"), foundation::KeyNameError);
}

TEST_F(Modifiers, ReleasingAltGoesEveryRouteAndMasksAHeldAlt) {
    ScopedBackend backend("sendinput");
    install_library();
    input::hold_key("alt");
    desktop.clear_logs();
    input::release_key("ALT");
    EXPECT_FALSE(desktop.key_down(os::VK_MENU));
    const auto sent = events(InputSource::SendInput);
    ASSERT_EQ(sent.size(), 2u + 2u + 3u);
    EXPECT_EQ(sent[0].vk, input::VK_MASK);
    EXPECT_TRUE(sent[0].down);
    EXPECT_EQ(sent[1].vk, input::VK_MASK);
    EXPECT_FALSE(sent[1].down);
    EXPECT_EQ(sent[2].flags, os::KEYEVENTF_SCANCODE | os::KEYEVENTF_KEYUP);
    EXPECT_EQ(sent[3].flags, os::KEYEVENTF_SCANCODE | os::KEYEVENTF_KEYUP | os::KEYEVENTF_EXTENDEDKEY);
    EXPECT_EQ(events(InputSource::KeybdEvent).size(), 3u);
    EXPECT_EQ(driver.contexts_created(), 0);  // the system queue makes no driver call

    desktop.clear_logs();
    input::release_alt();
    EXPECT_EQ(events(InputSource::SendInput).size(), 5u);  // Alt was up: no mask
}

TEST_F(Modifiers, OnTheDriverAltIsReleasedThreeTimesOnEveryKeyboard) {
    install_library();
    input::hold_key("alt");
    EXPECT_TRUE(desktop.key_down(os::VK_MENU));
    driver.clear_sent();
    input::release_alt();
    EXPECT_FALSE(desktop.key_down(os::VK_MENU));
    EXPECT_EQ(key_strokes().size(), 6u);
    EXPECT_EQ(events(InputSource::SendInput).size(), 2u + 5u);
}

TEST_F(Modifiers, AltComesUpAlsoWhenTheRightClickFails) {
    install_library();
    driver.set_refusal([](const sim::DriverStroke& s) { return !s.is_key && s.state == 4; });
    EXPECT_THROW(input::alt_right_click(200, 200), foundation::DriverError);
    EXPECT_FALSE(desktop.key_down(os::VK_MENU));
}

TEST_F(Modifiers, TheFocusTrickReleasesAltThroughThisLayer) {
    ScopedBackend backend("sendinput");
    input::install_alt_release_hook();
    foundation::window::detail::call_release_alt_hook();
    EXPECT_EQ(events(InputSource::KeybdEvent).size(), 3u);
    foundation::window::set_release_alt_hook({});
}

}  // namespace
}  // namespace input_test
