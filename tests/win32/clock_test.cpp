// The clock through the boundary: waits last at least as long as asked, the monotonic clock and
// the tick count agree, and the wall clock is the system's time.
#include <cmath>
#include <ctime>

#include "harness.h"
#include "os/clock.h"
#include "os/system.h"

using namespace win32_test;

WIN32_TEST(waits_and_clocks_agree) {
    double start = os::monotonic();
    std::uint64_t ticks = os::get_tick_count64();
    os::sleep(0.25);
    double waited = os::monotonic() - start;
    CHECK(waited >= 0.25 && waited < 1.0);
    std::uint64_t tick_waited = os::get_tick_count64() - ticks;
    CHECK(tick_waited >= 230 && tick_waited < 1000);  // the tick count moves in steps of about 16 ms

    // The input layer's short waits (drag steps, key gaps, the title click) never end early.
    for (double asked : {0.0005, 0.001, 0.0125, 0.016, 0.021, 0.034}) {
        for (int i = 0; i < 3; ++i) {
            start = os::monotonic();
            os::sleep(asked);
            CHECK(os::monotonic() - start >= asked);
        }
    }
    start = os::monotonic();
    os::sleep(0);
    os::sleep(-1);
    CHECK(os::monotonic() - start < 0.01);

    os::WallTime now = os::now();
    CHECK(std::fabs(now.epoch_seconds - static_cast<double>(std::time(nullptr))) < 2.0);
    std::time_t whole = static_cast<std::time_t>(std::floor(now.epoch_seconds));
    std::tm expected = *std::localtime(&whole);
    CHECK_EQ(now.local.tm_year, expected.tm_year);
    CHECK_EQ(now.local.tm_yday, expected.tm_yday);
    CHECK_EQ(now.local.tm_hour, expected.tm_hour);
    CHECK_EQ(now.local.tm_sec, expected.tm_sec);
}
