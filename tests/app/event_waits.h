// Waits of the threaded app tests in real time: with the user-interface thread turning its
// events, or with it blocked on purpose.
#pragma once

#include <QCoreApplication>

#include <chrono>
#include <functional>
#include <thread>

namespace app_test {

// Waits in real time (whatever clock the desktop keeps) until `condition` holds, at most
// `seconds`, turning the user-interface thread's events meanwhile.
inline bool pump_until(const std::function<bool()>& condition, double seconds = 10.0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}
inline void pump_for(double seconds) {
    pump_until([] { return false; }, seconds);
}
// The same wait with the user-interface thread blocked: nothing posted to it runs meanwhile.
inline bool blocked_until(const std::function<bool()>& condition, double seconds = 10.0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace app_test
