// Typing amounts into the game: layout, NumLock, clearing, the number pad.
#include "foundation/errors.h"
#include "foundation/progress.h"
#include "input/typing.h"
#include "input_fixture.h"

namespace input_test {
namespace {

using sim::InputSource;

class Typing : public InputTest {
protected:
    Typing() { desktop.set_admin(true); }

    // Scan codes of the keys pressed through the system queue, in order.
    std::vector<unsigned> pressed() const {
        std::vector<unsigned> scans;
        for (const auto& entry : events(InputSource::SendInput))
            if (entry.is_key && entry.down && (entry.flags & os::KEYEVENTF_SCANCODE)) scans.push_back(entry.scan);
        return scans;
    }
    std::vector<sim::CallLogEntry> calls(const std::string& name) const {
        std::vector<sim::CallLogEntry> found;
        for (const auto& call : desktop.call_log())
            if (call.name == name) found.push_back(call);
        return found;
    }

    ScopedBackend backend{"sendinput"};
    std::vector<std::string> lines;
    foundation::progress::ScopedSink sink{[this](const std::string& line) { lines.push_back(line); }};
};

TEST_F(Typing, AnAmountOnTheNumberPadAfterSixBackspaces) {
    sim::WindowSpec spec;
    spec.title = "game";
    spec.client = {0, 0, 1024, 768};
    const os::Hwnd game = desktop.add_window(spec);
    ASSERT_FALSE(desktop.numlock_on());
    input::type_quantity_digits(120, game);
    EXPECT_EQ(pressed(), (std::vector<unsigned>{69, 14, 14, 14, 14, 14, 14, 79, 80, 82}));
    EXPECT_THAT(vk_releases_after_last(82), ::testing::IsSupersetOf({0xA1u, 0xA3u, 0xA5u, 0x5Bu, 0x5Cu}));
    EXPECT_TRUE(desktop.numlock_on());
    EXPECT_EQ(lines, std::vector<std::string>{"พิมพ์จำนวน 120 ด้วยแป้นตัวเลข"});
    ASSERT_EQ(calls("post_message").size(), 1u);
    EXPECT_EQ(calls("post_message")[0].hwnd, game);
    EXPECT_EQ(calls("post_message")[0].a, 0x50);
    EXPECT_EQ(calls("post_message")[0].b, calls("load_keyboard_layout")[0].result);

    // NumLock stays on: no second press. A sign is not typed, zero is.
    desktop.clear_logs();
    lines.clear();
    input::type_quantity_digits(-5);
    EXPECT_EQ(pressed(), (std::vector<unsigned>{14, 14, 14, 14, 14, 14, 76}));
    EXPECT_EQ(lines, std::vector<std::string>{"พิมพ์จำนวน -5 ด้วยแป้นตัวเลข"});
    EXPECT_TRUE(calls("post_message").empty());
    EXPECT_EQ(calls("load_keyboard_layout").size(), 1u);
    EXPECT_EQ(calls("activate_keyboard_layout").size(), 1u);

    desktop.clear_logs();
    input::type_quantity_digits(0);
    EXPECT_EQ(pressed().back(), 82u);
}

TEST_F(Typing, NumLockIsFollowedByItsPause) {
    input::type_quantity_digits(7);
    const auto keys = events(InputSource::SendInput);
    const auto numlock_up = std::find_if(keys.begin(), keys.end(), [](const auto& e) { return e.scan == 69 && !e.down; });
    const auto first_backspace = std::find_if(keys.begin(), keys.end(), [](const auto& e) { return e.scan == 14; });
    ASSERT_NE(numlock_up, keys.end());
    ASSERT_NE(first_backspace, keys.end());
    EXPECT_NEAR(first_backspace->time - numlock_up->time, 0.05, 1e-9);
}

TEST_F(Typing, AnUnloadableLayoutIsNoError) {
    desktop.set_layout_loadable(false);
    input::activate_english_layout(0x1234);
    EXPECT_TRUE(calls("activate_keyboard_layout").empty());
    EXPECT_TRUE(calls("post_message").empty());
    EXPECT_NEAR(desktop.monotonic() - 1000.0, 0.08, 1e-9);
}

TEST_F(Typing, ThePlainerOperations) {
    input::clear_typed_field();
    EXPECT_EQ(pressed(), std::vector<unsigned>(8, 14));

    desktop.clear_logs();
    input::type_digits("a1b2", 0);
    EXPECT_EQ(pressed(), (std::vector<unsigned>{2, 3}));
    const auto keys = events(InputSource::SendInput);
    EXPECT_DOUBLE_EQ(keys[2].time, keys[1].time);  // a pause of 0 waits nothing

    desktop.clear_logs();
    install_library();
    ScopedBackend driver_backend("auto");
    input::type_unicode_digits("4x2");
    std::vector<std::pair<char32_t, bool>> unicode;
    for (const auto& entry : events(InputSource::SendInput)) unicode.emplace_back(entry.character, entry.down);
    EXPECT_EQ(unicode, (std::vector<std::pair<char32_t, bool>>{{U'4', true}, {U'4', false}, {U'2', true}, {U'2', false}}));
}

TEST_F(Typing, SelectAllReleasesCtrlWhenTheKeyFails) {
    desktop.set_admin(false);
    desktop.runner().script_result("powershell.exe", {1, "", "refused"});
    EXPECT_THROW(input::select_all_field(), foundation::InputError);
    EXPECT_FALSE(desktop.key_down(os::VK_CONTROL));
}

}  // namespace
}  // namespace input_test
