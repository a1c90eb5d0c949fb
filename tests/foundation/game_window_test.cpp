// GameWindow geometry and z-order, read from the desktop at every call.
#include "foundation/game_window.h"

#include <gtest/gtest.h>

#include "desktop_fixture.h"

namespace foundation::window {
namespace {

using testing::ScopedSetting;

class GameWindowTest : public testing::DesktopTest {
protected:
    GameWindow game(const os::Rect& client) { return GameWindow(window(client, game_process()), testing::kGameTitle); }
};

TEST_F(GameWindowTest, ClientRectOnAMonitorLeftOfThePrimary) {
    const GameWindow w = game(at(-1500, 40));
    EXPECT_NE(w.pid, 0u);
    const ClientRect rect = w.client_rect_on_screen();
    EXPECT_EQ(rect, (ClientRect{-1500, 40, -476, 808, 1024, 768}));
    EXPECT_EQ(rect.to_json().dump(),
              R"({"left":-1500,"top":40,"right":-476,"bottom":808,"width":1024,"height":768})");
    EXPECT_EQ(w.label(), "จอ 1 - -1500,40 - hwnd " + std::to_string(w.hwnd));
}

TEST_F(GameWindowTest, AClosedWindowHasNoGeometryButKeepsItsLabel) {
    GameWindow w = game(at(0, 0));
    w.index = 3;
    desktop.close_window(w.hwnd);
    EXPECT_FALSE(w.is_alive());
    EXPECT_EQ(w.label(), "จอ 3 - - - hwnd " + std::to_string(w.hwnd));
    EXPECT_THROW(w.client_rect_on_screen(), WindowGoneError);
    EXPECT_THROW(w.size_ok(), WindowGoneError);
    EXPECT_EQ(GameWindow(w.hwnd, "gone").pid, 0u);
    EXPECT_EQ(GameWindow(0, "null").pid, 0u);
}

TEST_F(GameWindowTest, SizeMustMatchTheRequiredSizeExactly) {
    const GameWindow short_one = game(at(0, 0, 1024, 767));
    EXPECT_FALSE(short_one.size_ok());
    EXPECT_EQ(short_one.size_text(), "1024x767");
    const ScopedSetting required(config::REQUIRED_CLIENT_SIZE, config::IntPair{1024, 767});
    EXPECT_TRUE(short_one.size_ok());
}

TEST_F(GameWindowTest, AreasThatOnlyTouchDoNotOverlap) {
    const GameWindow left = game(at(0, 0));
    const GameWindow beside = game(at(1024, 0));
    const GameWindow below = game(at(0, 768));
    const GameWindow across = game(at(1023, 767));
    EXPECT_FALSE(left.overlap_rect(beside));
    EXPECT_FALSE(below.overlap_rect(left));
    EXPECT_TRUE(left.overlap_rect(across));
}

TEST_F(GameWindowTest, ZOrderWalk) {
    const GameWindow lower = game(at(0, 0));
    const GameWindow upper = game(at(100, 100));
    EXPECT_TRUE(upper.is_above(lower));
    EXPECT_FALSE(lower.is_above(upper));
    EXPECT_TRUE(lower.is_above(lower));
    GameWindow gone_a = game(at(0, 0));
    GameWindow gone_b = game(at(0, 0));
    desktop.close_window(gone_a.hwnd);
    desktop.close_window(gone_b.hwnd);
    EXPECT_FALSE(gone_a.is_above(gone_b));
}

TEST_F(GameWindowTest, OnlyAGameWindowAboveCanObscure) {
    const GameWindow covered = game(at(0, 0));
    const GameWindow cover = game(at(500, 300));
    EXPECT_TRUE(covered.is_obscured());
    EXPECT_FALSE(cover.is_obscured());  // overlapped only by a game window below it

    desktop.activate(covered.hwnd);
    EXPECT_FALSE(covered.is_obscured());  // the foreground window never is
    EXPECT_TRUE(cover.is_obscured());     // the other one lies above it now
}

TEST_F(GameWindowTest, AnotherProgramsWindowIsNoCover) {
    const GameWindow game_window = game(at(0, 0));
    sim::WindowSpec tool;
    tool.title = "Vostrani Bot";
    tool.client = at(0, 0, 460, 800);
    desktop.activate(desktop.add_window(tool));
    EXPECT_FALSE(game_window.is_foreground());
    EXPECT_FALSE(game_window.is_obscured());
}

}  // namespace
}  // namespace foundation::window
