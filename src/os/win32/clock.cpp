// Time on kernel32: QueryPerformanceCounter for differences, the precise system time for the
// wall clock, a high-resolution waitable timer for waits.
#include "os/clock.h"

#include <cmath>
#include <ctime>

#include "os/win32/sdk.h"

namespace os {
namespace {

// FILETIME counts 100-nanosecond steps from 1601-01-01 UTC.
constexpr std::int64_t kFileTimeAtUnixEpoch = 116444736000000000LL;
constexpr double kFileTimeStepsPerSecond = 1e7;
// The longest single wait, well below INFINITE.
constexpr double kLongestWaitSeconds = 86400.0;
// Older SDK headers lack the flag; systems before Windows 10 1803 refuse it.
#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

// Waits about `seconds` once. A high-resolution timer wakes within a fraction of a millisecond;
// Sleep, the fallback where there is none, only on the system's timer tick (15.6 ms by default).
void wait_once(double seconds) {
    HANDLE timer = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS);
    if (timer != nullptr) {
        LARGE_INTEGER due{};
        due.QuadPart = -static_cast<LONGLONG>(std::ceil(seconds * kFileTimeStepsPerSecond));  // relative
        const bool waited = SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE) &&
                            WaitForSingleObject(timer, INFINITE) == WAIT_OBJECT_0;
        CloseHandle(timer);
        if (waited) return;
    }
    Sleep(static_cast<DWORD>(std::ceil(seconds * 1000.0)));
}

}  // namespace

// Whole seconds and the remainder are divided apart, so no precision is lost after long uptimes.
double monotonic() {
    LARGE_INTEGER counter{};
    LARGE_INTEGER frequency{};
    QueryPerformanceCounter(&counter);
    QueryPerformanceFrequency(&frequency);
    std::int64_t whole = counter.QuadPart / frequency.QuadPart;
    std::int64_t rest = counter.QuadPart % frequency.QuadPart;
    return static_cast<double>(whole) + static_cast<double>(rest) / static_cast<double>(frequency.QuadPart);
}

WallTime now() {
    FILETIME file_time{};
    GetSystemTimePreciseAsFileTime(&file_time);
    std::int64_t steps = (static_cast<std::int64_t>(file_time.dwHighDateTime) << 32) | file_time.dwLowDateTime;
    WallTime time;
    time.epoch_seconds = static_cast<double>(steps - kFileTimeAtUnixEpoch) / kFileTimeStepsPerSecond;
    __time64_t seconds = static_cast<__time64_t>(std::floor(time.epoch_seconds));
    _localtime64_s(&time.local, &seconds);
    return time;
}

// A timer may wake a little early: the wait goes on until the whole time has passed on the
// monotonic clock.
void sleep(double seconds) {
    if (!(seconds > 0)) return;
    double deadline = monotonic() + seconds;
    for (double left = seconds; left > 0; left = deadline - monotonic()) {
        wait_once(std::fmin(left, kLongestWaitSeconds));
    }
}

}  // namespace os
