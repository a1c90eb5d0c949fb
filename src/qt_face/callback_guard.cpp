// Runs callbacks handed to the face so that a failure is reported and never reaches Qt's event loop.
#include "qt_face/callback_guard.h"

#include <exception>
#include <iostream>

namespace qt_face {

void run_guarded(const char* where, const Callback& callback) noexcept {
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& error) {
        std::cerr << "qt_face: " << where << " failed: " << error.what() << std::endl;
    } catch (...) {
        std::cerr << "qt_face: " << where << " failed with an unknown error" << std::endl;
    }
}

}  // namespace qt_face
