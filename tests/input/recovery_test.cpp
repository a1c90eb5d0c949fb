// Releasing everything that may be stuck, by every route, without failing.
#include "input/recovery.h"
#include "input_fixture.h"

namespace input_test {
namespace {

using sim::InputSource;

class Recovery : public InputTest {
protected:
    // The virtual-key key-ups (no scan-code flag) that went through the system queue.
    std::vector<std::pair<unsigned, unsigned>> vk_key_ups() const {
        std::vector<std::pair<unsigned, unsigned>> ups;
        for (const auto& entry : events(InputSource::SendInput))
            if (entry.is_key && entry.flags == os::KEYEVENTF_KEYUP) ups.emplace_back(entry.vk, entry.scan);
        return ups;
    }
    std::vector<sim::InputLogEntry> button_ups() const {
        std::vector<sim::InputLogEntry> ups;
        for (const auto& entry : desktop.input_log())
            if (!entry.is_key && entry.button != sim::MouseButton::None && !entry.down) ups.push_back(entry);
        return ups;
    }
};

TEST_F(Recovery, EverydayReleaseWithoutADriver) {
    input::release_all_modifiers();
    // Shift and Ctrl (scan-code ups), then Alt's own five, then the eleven of the table.
    const auto ups = vk_key_ups();
    const std::vector<std::pair<unsigned, unsigned>> table{{0xA0, 42}, {0xA0, 42}, {0xA1, 54}, {0xA2, 29},
                                                           {0xA2, 29}, {0xA3, 29}, {0xA4, 56}, {0xA4, 56},
                                                           {0xA5, 56}, {0x5B, 91}, {0x5C, 92}};
    ASSERT_GE(ups.size(), table.size());
    EXPECT_EQ(std::vector(ups.end() - 11, ups.end()), table);
    EXPECT_TRUE(button_ups().empty());
    EXPECT_NEAR(desktop.monotonic() - events(InputSource::SendInput).back().time, 0.04, 1e-9);
}

TEST_F(Recovery, MouseButtonsLeftFirstByEveryRoute) {
    install_library();
    input::release_all_modifiers(true);
    auto ups = button_ups();
    ASSERT_EQ(ups.size(), 4u);
    EXPECT_EQ(ups[0].source, InputSource::Hardware);
    EXPECT_EQ(ups[0].button, sim::MouseButton::Left);
    EXPECT_EQ(ups[1].button, sim::MouseButton::Right);
    EXPECT_EQ(ups[2].source, InputSource::SendInput);
    EXPECT_EQ(ups[2].button, sim::MouseButton::Left);
    EXPECT_EQ(ups[3].button, sim::MouseButton::Right);

    desktop.clear_logs();
    input::recover_hardware();
    EXPECT_EQ(button_ups().size(), 6u);  // the driver twice, the system queue once
    EXPECT_EQ(driver.filter(11), 0u);
}

TEST_F(Recovery, ShutdownMasksAHeldAltAndNeverTouchesTheMouse) {
    install_library();
    ScopedBackend backend("sendinput");
    os::send_input({os::InputRecord::key({os::VK_MENU, 56, 0, 0, 0})});
    desktop.clear_logs();
    input::shutdown_hardware();
    const auto sent = events(InputSource::SendInput);
    ASSERT_EQ(sent.size(), 2u + 5u);
    EXPECT_EQ(sent[0].vk, 0xE8u);
    EXPECT_FALSE(desktop.key_down(os::VK_MENU));
    EXPECT_TRUE(button_ups().empty());

    desktop.clear_logs();
    input::shutdown_hardware();
    EXPECT_EQ(events(InputSource::SendInput).size(), 5u);
    EXPECT_EQ(driver.contexts_open(), 0);
}

}  // namespace
}  // namespace input_test
