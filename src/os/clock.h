// Time: every wait and every time reading above os/ goes through here.
#pragma once

#include <ctime>

namespace os {

// Seconds on a clock that never goes back; only differences mean anything.
double monotonic();

struct WallTime {
    double epoch_seconds = 0;  // seconds since 1970-01-01 UTC
    std::tm local{};           // the same moment in local time
};
WallTime now();

// Waits `seconds` (nothing for 0 or less).
void sleep(double seconds);

}  // namespace os
