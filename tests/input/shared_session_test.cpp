// The process's one driver session: opening on demand, status, the click retry and shut-down.
#include "foundation/errors.h"
#include "input/shared_session.h"
#include "input_fixture.h"

namespace input_test {
namespace {

using namespace input::interception;

class SharedSession : public InputTest {};

TEST_F(SharedSession, OpensOnceAndTriesAgainUntilTheDriverComes) {
    EXPECT_FALSE(available());
    const InterceptionReport missing = status();
    EXPECT_EQ(missing.to_json().dump(),
              R"({"dll":null,"ready":false,"mouse":null,"keyboard":null,"error":"ไม่เจอ interception.dll ที่มากับโปรแกรม"})");

    const fs::path library = install_library();
    EXPECT_TRUE(available());
    EXPECT_EQ(&session(), &session());
    EXPECT_EQ(driver.contexts_created(), 1);
    const InterceptionReport ready = status();
    EXPECT_EQ(ready.to_json().dump(),
              R"({"dll":")" + library.string() + R"(","ready":true,"mouse":11,"keyboard":1,"error":null,"writable_keyboards":[1]})");
}

TEST_F(SharedSession, TheStatusNamesTheCopyThatWasLoaded) {
    write_text(bundle / "interception.dll", "damaged copy\n");
    const fs::path library = install_library();
    const InterceptionReport report = status();
    EXPECT_TRUE(report.ready);
    EXPECT_EQ(report.dll, library.string());
}

TEST_F(SharedSession, ARefusedClickIsRepeatedOnceOnAFreshSession) {
    install_library();
    int releases = 0;
    driver.set_refusal([&](const sim::DriverStroke& s) { return !s.is_key && s.state == 2 && ++releases == 1; });
    click_screen(400, 300);
    EXPECT_EQ(driver.contexts_created(), 2);
    EXPECT_EQ(driver.contexts_open(), 1);
    std::vector<unsigned> buttons;
    bool alt_released_between = false;
    for (const auto& stroke : driver.sent()) {
        if (!stroke.is_key && stroke.state != 0 && stroke.device == 11) buttons.push_back(stroke.state);
        if (stroke.is_key && stroke.code == 56 && buttons.size() == 2) alt_released_between = true;
    }
    EXPECT_EQ(buttons, (std::vector<unsigned>{1, 2, 1, 2}));
    EXPECT_TRUE(alt_released_between);
    EXPECT_FALSE(desktop.button_down(sim::MouseButton::Left));

    driver.set_refusal([](const sim::DriverStroke& s) { return !s.is_key && s.state == 2; });
    EXPECT_THAT([] { click_screen(400, 300); },
                ::testing::ThrowsMessage<foundation::DriverError>(::testing::StrEq("ไดรเวอร์คลิกไม่สำเร็จ — รัน calibrate ก่อน")));
}

TEST_F(SharedSession, WithoutADriverTheClickReportsTheOpeningError) {
    EXPECT_THAT([] { click_screen(1, 1); },
                ::testing::ThrowsMessage<foundation::DriverError>(::testing::StrEq("ไม่เจอ interception.dll ที่มากับโปรแกรม")));
    EXPECT_THROW(release_stuck_keys(), foundation::DriverError);
    EXPECT_NO_THROW(recover_input());
    EXPECT_NO_THROW(shutdown());
}

TEST_F(SharedSession, InPlaceClicksHoldTheirFloorsWithoutMoving) {
    install_library();
    session();
    struct Case {
        void (*click)(double);
        double hold;
        unsigned down;
        double held;
    };
    for (const Case& c : {Case{click_in_place, 0.01, 1, 0.08}, Case{right_click_in_place, 0, 4, 0.01},
                          Case{right_click_in_place, 0.3, 4, 0.3}}) {
        driver.clear_sent();
        c.click(c.hold);
        const auto sent = mouse_strokes();
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent[0].state, c.down);
        EXPECT_EQ(sent[1].state, c.down * 2);
        EXPECT_NEAR(sent[1].time - sent[0].time, c.held, 1e-9);
        for (const auto& stroke : sent) EXPECT_EQ(stroke.flags, 0u);
    }
}

TEST_F(SharedSession, KeysByNameAndByVirtualKey) {
    EXPECT_THAT([] { press_named("F10"); },
                ::testing::ThrowsMessage<foundation::KeyNameError>(::testing::StrEq("ไม่มีสแกนโค้ดสำหรับปุ่ม: F10")));
    install_library();
    EXPECT_EQ(driver.contexts_created(), 0);  // the name failed before any session
    session();
    struct Case {
        std::function<void()> press;
        unsigned code;
        unsigned down;
    };
    for (const Case& c : {Case{[] { press_named("ENTER"); }, 28, 0}, Case{[] { press_vk(37); }, 75, 2},
                          Case{[] { press_vk(13); }, 28, 0}}) {
        driver.clear_sent();
        c.press();
        const auto sent = key_strokes();
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent[0].code, c.code);
        EXPECT_EQ(sent[0].state, c.down);
        EXPECT_EQ(sent[1].state, c.down + 1);
    }
}

TEST_F(SharedSession, StuckInputAndShutdown) {
    install_library();
    session().hold_named("shift");
    driver.clear_sent();
    release_stuck_keys(false);
    EXPECT_TRUE(mouse_strokes().empty());
    EXPECT_FALSE(desktop.key_down(os::VK_SHIFT));
    release_stuck_keys(true);
    ASSERT_EQ(mouse_strokes().size(), 2u);
    EXPECT_EQ(mouse_strokes()[0].state, 2u);
    EXPECT_EQ(mouse_strokes()[1].state, 8u);

    driver.clear_sent();
    shutdown();
    EXPECT_EQ(driver.contexts_open(), 0);
    EXPECT_EQ(key_strokes().size(), 6u + 14u);  // both Alts three times, then the stuck keys
    driver.clear_sent();
    shutdown();
    EXPECT_TRUE(driver.sent().empty());
}

}  // namespace
}  // namespace input_test
