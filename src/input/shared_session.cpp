// The shared driver session: opening, reset, shut-down at exit, status and the operations on it.
#include "input/shared_session.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "foundation/errors.h"
#include "foundation/file_io.h"
#include "input/interception_types.h"
#include "input/scope_exit.h"
#include "os/clock.h"
#include "os/input.h"

namespace input::interception {

namespace {

std::unique_ptr<Interception>& current() {
    static std::unique_ptr<Interception> open;
    return open;
}

void shutdown_at_exit() { shutdown(); }

void in_place_click(int down_state, int up_state, double hold_seconds) {
    std::lock_guard lock(session_lock());
    Interception& driver = session();
    driver.mouse_button(down_state);
    ScopeExit release_on_error([&] { driver.mouse_button(up_state); });
    os::sleep(hold_seconds);
    release_on_error.dismiss();
    driver.mouse_button(up_state);
}

}  // namespace

foundation::ordered_json InterceptionReport::to_json() const {
    auto optional = [](const auto& value) { return value ? foundation::ordered_json(*value) : foundation::ordered_json(); };
    foundation::ordered_json record{{"dll", optional(dll)},        {"ready", ready},
                                    {"mouse", optional(mouse)},    {"keyboard", optional(keyboard)},
                                    {"error", optional(error)}};
    if (writable_keyboards) record["writable_keyboards"] = *writable_keyboards;
    return record;
}

std::recursive_mutex& session_lock() {
    static std::recursive_mutex lock;
    return lock;
}

Interception& session() {
    std::lock_guard lock(session_lock());
    auto& open = current();
    if (!open) {
        open = std::make_unique<Interception>();
        static const bool registered = std::atexit(shutdown_at_exit) == 0;
        (void)registered;
    }
    return *open;
}

bool available() {
    try {
        session();
        return true;
    } catch (const foundation::DriverError&) {
        return false;
    } catch (const foundation::DriverBindError&) {
        return false;  // a library that cannot be bound is no driver; status() tells why
    }
}

Interception& reset_session() {
    std::lock_guard lock(session_lock());
    shutdown();
    return session();
}

void shutdown() noexcept {
    std::lock_guard lock(session_lock());
    auto& open = current();
    if (!open) return;
    try {
        if (open->is_open()) {
            try {
                open->release_alt();
                open->release_stuck_keys();
            } catch (...) {
            }
            open->clear_filters();
            open->close();
        }
    } catch (...) {
    }
    open.reset();
}

InterceptionReport status() {
    std::lock_guard lock(session_lock());
    InterceptionReport report;
    Interception* driver = nullptr;
    try {
        if (auto dll = find_dll()) report.dll = foundation::files::to_utf8(*dll);
        driver = &session();
    } catch (const foundation::DriverError& error) {
        report.error = error.what();
        return report;
    } catch (const foundation::DriverBindError& error) {
        report.error = error.what();
        return report;
    }
    // The copy that was loaded: an earlier candidate may have failed to load.
    report.dll = foundation::files::to_utf8(driver->dll.path);
    report.ready = true;
    report.mouse = driver->mouse;
    report.keyboard = driver->keyboard;
    report.writable_keyboards = driver->writable_keyboards();
    return report;
}

void click_screen(int x, int y, double hold_seconds, double settle) {
    std::lock_guard lock(session_lock());
    try {
        session().click_screen(x, y, hold_seconds, settle);
    } catch (const foundation::DriverError&) {
        reset_session().click_screen(x, y, hold_seconds, settle);
    }
}

void right_click_screen(int x, int y, double hold_seconds, double settle) {
    std::lock_guard lock(session_lock());
    session().right_click_screen(x, y, hold_seconds, settle);
}

void move_screen(int x, int y) {
    std::lock_guard lock(session_lock());
    session().move_screen(x, y);
}

void drag_screen(int x1, int y1, int x2, int y2, int steps, double hold_seconds, double step_seconds) {
    std::lock_guard lock(session_lock());
    session().drag_screen(x1, y1, x2, y2, steps, hold_seconds, step_seconds);
}

void click_in_place(double hold_seconds) {
    in_place_click(INTERCEPTION_MOUSE_LEFT_BUTTON_DOWN, INTERCEPTION_MOUSE_LEFT_BUTTON_UP, std::max(0.08, hold_seconds));
}

void right_click_in_place(double hold_seconds) {
    in_place_click(INTERCEPTION_MOUSE_RIGHT_BUTTON_DOWN, INTERCEPTION_MOUSE_RIGHT_BUTTON_UP,
                   std::max(0.01, hold_seconds));
}

void press_vk(unsigned vk, double hold_seconds) {
    const auto scan = static_cast<int>(os::map_virtual_key(vk, os::MAPVK_VK_TO_VSC));
    const bool extended = EXTENDED_VK.count(vk) > 0;
    std::lock_guard lock(session_lock());
    session().press_scan(scan, extended, hold_seconds);
}

void press_named(const std::string& key, double hold_seconds) {
    const auto scan = find_scan_code(key);
    if (!scan) throw foundation::KeyNameError("ไม่มีสแกนโค้ดสำหรับปุ่ม: " + key);
    std::lock_guard lock(session_lock());
    session().press_scan(*scan, false, hold_seconds);
}

void hold_named(const std::string& key) {
    std::lock_guard lock(session_lock());
    session().hold_named(key);
}

void release_named(const std::string& key) {
    std::lock_guard lock(session_lock());
    session().release_named(key);
}

void release_alt() {
    std::lock_guard lock(session_lock());
    session().release_alt();
}

void release_stuck_keys(bool mouse) {
    std::lock_guard lock(session_lock());
    Interception& driver = session();
    driver.clear_filters();
    driver.release_stuck_keys();
    if (mouse) driver.release_mouse_buttons();
}

void recover_input(bool mouse) noexcept {
    try {
        release_stuck_keys(mouse);
    } catch (...) {
        // Recovery is the user's last resort: without a driver there is nothing to recover.
    }
}

}  // namespace input::interception
