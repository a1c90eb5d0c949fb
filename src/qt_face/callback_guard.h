// Runs callbacks handed to the face so that a failure is reported and never reaches Qt's event loop.
#pragma once

#include <functional>
#include <string>

namespace qt_face {

using Callback = std::function<void()>;

// Calls `callback` when it is set; a failure is told to the failure reporter, naming `where`.
void run_guarded(const char* where, const Callback& callback) noexcept;

// Receives the line that tells of a failed callback. The program puts its own in place (so that
// during a run the line reaches the log); an empty reporter stands for standard error.
using FailureReporter = std::function<void(const std::string& line)>;
// Installs `reporter` and returns the one it replaces.
FailureReporter set_failure_reporter(FailureReporter reporter);

}  // namespace qt_face
