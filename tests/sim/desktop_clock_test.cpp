// The desktop's clock: real by default, virtual on request, with the clients kept in step.
#include <chrono>

#include "desktop_fixture.h"
#include "os/clock.h"
#include "os/system.h"

namespace {

using sim_test::DesktopTest;
using sim_test::RecordingContent;

TEST_F(DesktopTest, VirtualSleepReturnsAtOnceAndAdvancesTheClock) {
    auto content = std::make_shared<RecordingContent>();
    add(0, 0, 10, 10, content);
    desktop.use_virtual_time();
    double before = os::monotonic();
    double wall_before = os::now().epoch_seconds;
    std::uint64_t ticks_before = os::get_tick_count64();

    auto started = std::chrono::steady_clock::now();
    os::sleep(14);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));

    EXPECT_DOUBLE_EQ(os::monotonic() - before, 14.0);
    EXPECT_DOUBLE_EQ(os::now().epoch_seconds - wall_before, 14.0);
    EXPECT_EQ(os::get_tick_count64() - ticks_before, 14000u);
    EXPECT_DOUBLE_EQ(content->last_advance, os::monotonic()) << "the windows see the time pass";

    os::sleep(-3);
    EXPECT_DOUBLE_EQ(os::monotonic() - before, 14.0);
}

TEST_F(DesktopTest, RealTimeMovesOnItsOwn) {
    double before = os::monotonic();
    os::sleep(0.02);
    EXPECT_GE(os::monotonic() - before, 0.02);
    os::WallTime t = os::now();
    EXPECT_GT(t.epoch_seconds, 1.7e9);
    EXPECT_GE(t.local.tm_year, 126);
}

}  // namespace
