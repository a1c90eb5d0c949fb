// Runs callbacks handed to the face so that a failure is reported and never reaches Qt's event loop.
#pragma once

#include <functional>

namespace qt_face {

using Callback = std::function<void()>;

// Calls `callback` when it is set; a failure is written to standard error, naming `where`.
void run_guarded(const char* where, const Callback& callback) noexcept;

}  // namespace qt_face
