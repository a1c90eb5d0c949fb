// Runs callbacks handed to the face so that a failure is reported and never reaches Qt's event loop.
#include "qt_face/callback_guard.h"

#include <exception>
#include <iostream>
#include <mutex>
#include <utility>

namespace qt_face {
namespace {

std::mutex reporter_lock;
FailureReporter installed;  // empty: standard error

void to_standard_error(const std::string& line) { std::cerr << "qt_face: " << line << std::endl; }

void report(const std::string& line) noexcept {
    FailureReporter reporter;
    {
        std::lock_guard guard(reporter_lock);
        reporter = installed;
    }
    try {
        if (reporter) {
            reporter(line);
            return;
        }
    } catch (...) {
        // the reporter failed too: the line still goes somewhere
    }
    try {
        to_standard_error(line);
    } catch (...) {
    }
}

}  // namespace

void run_guarded(const char* where, const Callback& callback) noexcept {
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& error) {
        report(std::string(where) + " failed: " + error.what());
    } catch (...) {
        report(std::string(where) + " failed with an unknown error");
    }
}

FailureReporter set_failure_reporter(FailureReporter reporter) {
    std::lock_guard guard(reporter_lock);
    return std::exchange(installed, std::move(reporter));
}

}  // namespace qt_face
