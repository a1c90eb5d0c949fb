// Foreground policies, title-bar clicks and thread-input attachment on the simulated desktop.
#include "desktop_fixture.h"
#include "os/foreground.h"
#include "os/input.h"
#include "os/window.h"

namespace {

using sim_test::DesktopTest;
using Kind = sim::ForegroundPolicy::Kind;

void click_at(int x, int y) {
    os::set_cursor_pos(x, y);
    os::mouse_event(os::MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    os::mouse_event(os::MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
}

struct PolicyCase {
    const char* name;
    sim::ForegroundPolicy policy;
    std::vector<bool> calls;        // what successive SetForegroundWindow calls return
    bool title_click_activates;
    bool client_click_activates;
};

void PrintTo(const PolicyCase& c, std::ostream* out) { *out << c.name; }

class ForegroundPolicyTest : public DesktopTest, public ::testing::WithParamInterface<PolicyCase> {};

TEST_P(ForegroundPolicyTest, AnswersAsThePolicySays) {
    const PolicyCase& c = GetParam();
    os::Hwnd other = add(600, 100, 300, 300);
    os::Hwnd target = add(100, 100, 300, 300);
    desktop.activate(other);
    desktop.set_foreground_policy(c.policy);

    for (std::size_t i = 0; i < c.calls.size(); ++i) {
        desktop.activate(other);
        EXPECT_EQ(os::set_foreground_window(target), c.calls[i]) << "call " << i;
        EXPECT_EQ(os::get_foreground_window() == target, c.calls[i]);
    }

    desktop.activate(other);
    click_at(250, 100 - 14);  // on the title bar
    EXPECT_EQ(os::get_foreground_window() == target, c.title_click_activates);

    desktop.activate(other);
    click_at(250, 250);  // inside the client area
    EXPECT_EQ(os::get_foreground_window() == target, c.client_click_activates);
}

INSTANTIATE_TEST_SUITE_P(Policies, ForegroundPolicyTest,
                         ::testing::Values(PolicyCase{"Always", {Kind::Always, 0}, {true, true}, true, true},
                                           PolicyCase{"Never", {Kind::Never, 0}, {false, false}, false, false},
                                           PolicyCase{"AfterTitleClick", {Kind::AfterTitleClick, 0}, {false, false}, true, false},
                                           PolicyCase{"AfterTwoAttempts", {Kind::AfterAttempts, 2}, {false, false, true, true}, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DesktopTest, ActivationRaisesTheWindowAndGivesItTheFocus) {
    os::Hwnd a = add(0, 0, 100, 100);
    os::Hwnd b = add(0, 0, 100, 100);
    ASSERT_TRUE(os::set_foreground_window(a));
    EXPECT_EQ(desktop.z_order().front(), a);
    EXPECT_EQ(desktop.focus(), a);
    EXPECT_EQ(os::set_focus(b), 0u) << "a window that is not in front cannot take the focus";
}

TEST_F(DesktopTest, AttachmentsArePairedAndCounted) {
    os::Hwnd h = add(0, 0, 100, 100);
    std::uint32_t me = os::get_current_thread_id();
    std::uint32_t game = os::get_window_thread_process_id(h, nullptr);
    ASSERT_NE(game, 0u);
    EXPECT_FALSE(os::attach_thread_input(me, me, true)) << "a thread cannot attach to itself";
    EXPECT_FALSE(os::attach_thread_input(me, 0, true));
    EXPECT_TRUE(os::attach_thread_input(me, game, true));
    EXPECT_EQ(desktop.attachments().size(), 1u);
    EXPECT_TRUE(os::attach_thread_input(me, game, false));
    EXPECT_FALSE(os::attach_thread_input(me, game, false)) << "nothing left to detach";
    EXPECT_TRUE(desktop.attachments().empty());
}

}  // namespace
