// One driver context: opening and device choice, fail-over, the keyboard probe and the releases.
#include "foundation/errors.h"
#include "input/device_cache.h"
#include "input/interception_session.h"
#include "input_fixture.h"

namespace input_test {
namespace {

using namespace input::interception;

class DriverSession : public InputTest {
protected:
    DriverSession() { install_library(); }
};

TEST_F(DriverSession, OpeningProbesTheKeyboardsAndRemembersThem) {
    driver.set_connected({1, 3, 11});
    {
        Interception session;
        EXPECT_EQ(session.mouse, 11);
        EXPECT_EQ(session.keyboard, 1);
        EXPECT_EQ(session.writable_keyboards(), (std::vector<int>{1, 3}));
        EXPECT_EQ(driver.contexts_open(), 1);
    }
    EXPECT_EQ(driver.contexts_open(), 0);
    // The probe releases Esc on every keyboard and never presses a key.
    const auto probes = key_strokes();
    ASSERT_EQ(probes.size(), 10u);
    for (std::size_t i = 0; i < probes.size(); ++i) {
        EXPECT_EQ(probes[i].device, static_cast<int>(i) + 1);
        EXPECT_EQ(probes[i].code, 1u);
        EXPECT_EQ(probes[i].state, INTERCEPTION_KEY_UP);
    }
    const CachedDevices cached = load_cache();
    EXPECT_EQ(cached.mouse, 11);
    EXPECT_EQ(cached.keyboard, 1);
    EXPECT_EQ(cached.writable_keyboards, (std::vector<int>{1, 3}));
}

TEST_F(DriverSession, NoWritableKeyboardLeavesNoCache) {
    driver.set_connected({11});
    driver.set_device_numbers({1, 2, 3}, {});
    Interception session;
    EXPECT_EQ(session.mouse, 11);  // nothing is called a mouse: the fallback
    EXPECT_EQ(session.keyboard, 0);
    EXPECT_FALSE(fs::exists(cache_path()));
    driver.clear_sent();
    EXPECT_EQ(session.send_key(28, INTERCEPTION_KEY_DOWN), 0);
    EXPECT_TRUE(driver.sent().empty());
}

TEST_F(DriverSession, ACachedKeyboardOpensWithoutAProbe) {
    write_text(cache_path(), R"({"mouse": 12, "keyboard": 2})");
    Interception session;
    EXPECT_EQ(session.mouse, 12);
    EXPECT_EQ(session.writable_keyboards(), std::vector<int>{2});
    EXPECT_TRUE(driver.sent().empty());
}

TEST_F(DriverSession, OpeningFailsWithTheUsersExplanation) {
    driver.set_running(false);
    EXPECT_THAT([] { Interception session; },
                ::testing::ThrowsMessage<foundation::DriverError>(
                    ::testing::StrEq("โหลดไดรเวอร์ Interception ไม่ได้ — ติดตั้งแล้วรีสตาร์ทเครื่องก่อน")));
    fs::remove_all(bundle / "vendor");
    EXPECT_THAT([] { Interception session; },
                ::testing::ThrowsMessage<foundation::DriverError>(::testing::StrEq("ไม่เจอ interception.dll ที่มากับโปรแกรม")));
}

TEST_F(DriverSession, AMouseStrokeFailsOverToTheNextMouse) {
    driver.set_connected({1, 12, 13});
    driver.set_device_numbers({1}, {11, 13, 14});
    Interception session;
    ASSERT_EQ(session.mouse, 11);
    InterceptionMouseStroke stroke = mouse_stroke();
    stroke.state = INTERCEPTION_MOUSE_LEFT_BUTTON_UP;
    EXPECT_GT(session.send_mouse(stroke), 0);
    EXPECT_EQ(session.mouse, 13);
    EXPECT_EQ(load_cache().mouse, 13);
    std::vector<int> tried;
    for (const auto& sent : mouse_strokes()) tried.push_back(sent.device);
    EXPECT_EQ(tried, (std::vector<int>{11, 13}));

    driver.set_connected({1});
    EXPECT_LE(session.send_mouse(stroke), 0);
    EXPECT_EQ(session.mouse, 13);
    EXPECT_EQ(load_cache().mouse, 13);
}

TEST_F(DriverSession, StuckKeysAreReleasedOnEveryWritableKeyboard) {
    write_text(cache_path(), R"({"mouse": 11, "keyboard": 5, "writable_keyboards": [1, 2]})");
    Interception session;
    session.release_stuck_keys();
    const auto sent = key_strokes();
    ASSERT_EQ(sent.size(), 42u);
    const std::vector<unsigned> codes{1, 15, 28, 29, 42, 54, 56, 58, 69, 29, 56, 91, 92, 93};
    const std::vector<int> devices{1, 2, 5};
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].device, devices[i / 14]) << i;
        EXPECT_EQ(sent[i].code, codes[i % 14]) << i;
        EXPECT_EQ(sent[i].state, i % 14 < 9 ? 1u : 3u) << i;
    }
    session.close();
    session.close();
    EXPECT_EQ(driver.contexts_open(), 0);
}

TEST_F(DriverSession, ClickTimingAndStrokes) {
    Interception session;
    driver.clear_sent();
    session.click_screen(960, 540, 0, 0);
    const auto sent = mouse_strokes();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].flags, 3u);
    EXPECT_EQ(desktop.cursor(), (os::Point{960, 540}));
    EXPECT_DOUBLE_EQ(sent[1].time, sent[0].time);  // no settle
    EXPECT_NEAR(sent[2].time - sent[1].time, 0.02, 1e-9);
    for (int i : {1, 2}) {
        EXPECT_EQ(sent[i].flags, 0u);
        EXPECT_EQ(sent[i].x, 0);
        EXPECT_EQ(sent[i].y, 0);
    }
    EXPECT_EQ(sent[1].state, INTERCEPTION_MOUSE_LEFT_BUTTON_DOWN);
    EXPECT_EQ(sent[2].state, INTERCEPTION_MOUSE_LEFT_BUTTON_UP);
    EXPECT_FALSE(desktop.button_down(sim::MouseButton::Left));
}

TEST_F(DriverSession, ARefusedMoveLeavesTheCursor) {
    Interception session;
    os::set_cursor_pos(5, 5);
    driver.set_refusal([](const sim::DriverStroke& s) { return !s.is_key; });
    EXPECT_THAT([&] { session.move_screen(300, 200); },
                ::testing::ThrowsMessage<foundation::DriverError>(::testing::StrEq("ไดรเวอร์ส่งเมาส์ไม่สำเร็จ — รัน calibrate ก่อน")));
    EXPECT_EQ(desktop.cursor(), (os::Point{5, 5}));
}

TEST_F(DriverSession, DragStepsRoundTowardMinusInfinity) {
    Interception session;
    driver.clear_sent();
    session.drag_screen(100, 200, 240, 130);
    std::vector<os::Point> moves;
    for (const auto& entry : events(sim::InputSource::Hardware))
        if (!entry.is_key && entry.button == sim::MouseButton::None) moves.push_back(entry.cursor);
    ASSERT_EQ(moves.size(), 15u);
    EXPECT_EQ(moves[0], (os::Point{100, 200}));
    EXPECT_EQ(moves[1], (os::Point{110, 195}));
    EXPECT_EQ(moves[2], (os::Point{120, 190}));
    EXPECT_EQ(moves.back(), (os::Point{240, 130}));

    desktop.clear_logs();
    session.drag_screen(10, 10, 5, 10, 2);
    std::vector<int> xs;
    for (const auto& entry : events(sim::InputSource::Cursor)) xs.push_back(entry.cursor.x);
    EXPECT_EQ(xs, (std::vector<int>{10, 7, 5}));
}

TEST_F(DriverSession, AFailedDragStepStillReleasesTheButton) {
    Interception session;
    int moves = 0;
    driver.set_refusal([&](const sim::DriverStroke& s) { return !s.is_key && s.state == 0 && ++moves == 4; });
    driver.clear_sent();
    EXPECT_THAT([&] { session.drag_screen(0, 0, 100, 0, 5); },
                ::testing::ThrowsMessage<foundation::DriverError>(::testing::StrEq("ไดรเวอร์ส่งเมาส์ไม่สำเร็จ — รัน calibrate ก่อน")));
    const auto sent = mouse_strokes();
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent.back().state, INTERCEPTION_MOUSE_LEFT_BUTTON_UP);
    EXPECT_NEAR(sent.back().time - sent[sent.size() - 2].time, 0.08, 1e-9);
    EXPECT_FALSE(desktop.button_down(sim::MouseButton::Left));
}

TEST_F(DriverSession, NamedKeysAndTheAltRelease) {
    write_text(cache_path(), R"({"mouse": 11, "keyboard": 1, "writable_keyboards": [1, 3]})");
    driver.set_connected({1, 3, 11});
    Interception session;
    session.hold_named("ALT");
    EXPECT_TRUE(desktop.key_down(os::VK_MENU));
    driver.clear_sent();
    session.release_named("Alt");
    EXPECT_FALSE(desktop.key_down(os::VK_MENU));
    const auto sent = key_strokes();
    ASSERT_EQ(sent.size(), 13u);
    EXPECT_EQ(sent[0].state, 1u);
    for (std::size_t i = 1; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].code, 56u);
        EXPECT_EQ(sent[i].device, (i - 1) % 4 < 2 ? 1 : 3) << i;
        EXPECT_EQ(sent[i].state, (i - 1) % 2 == 0 ? 1u : 3u) << i;
    }
    driver.clear_sent();
    EXPECT_THROW(session.hold_named("f10"), foundation::KeyNameError);
    EXPECT_THROW(session.release_named("f10"), foundation::KeyNameError);
    EXPECT_TRUE(driver.sent().empty());
}

TEST_F(DriverSession, AKeyPressSwitchesToAKeyboardThatTakesIt) {
    write_text(cache_path(), R"({"mouse": 11, "keyboard": 2, "writable_keyboards": [2]})");
    driver.set_connected({3, 5, 11});
    Interception session;
    session.press_scan(29, true);
    const auto sent = key_strokes();
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(session.keyboard, 3);
    EXPECT_EQ(load_cache().writable_keyboards, (std::vector<int>{3, 5}));
    EXPECT_EQ(sent[sent.size() - 2].device, 3);
    EXPECT_EQ(sent[sent.size() - 2].state, 2u);
    EXPECT_EQ(sent.back().device, 3);
    EXPECT_EQ(sent.back().state, 3u);
    EXPECT_NEAR(sent.back().time - sent[sent.size() - 2].time, 0.08, 1e-9);

    driver.set_connected({11});
    driver.clear_sent();
    EXPECT_THAT([&] { session.press_scan(28); },
                ::testing::ThrowsMessage<foundation::DriverError>(
                    ::testing::StrEq("ไดรเวอร์ส่งคีย์ไม่สำเร็จ — รัน vostrani-driver calibrate")));
    EXPECT_EQ(session.keyboard, 3);
    for (const auto& stroke : key_strokes()) EXPECT_TRUE(stroke.code == 1 || stroke.state == 0);  // no key-up
}

}  // namespace
}  // namespace input_test
