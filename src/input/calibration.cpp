// Captures one real mouse move and one real key stroke through the driver's filters, passes them
// on, and makes their devices the session's.
#include "input/calibration.h"

#include <algorithm>

#include "foundation/errors.h"
#include "foundation/progress.h"
#include "input/device_cache.h"
#include "input/scope_exit.h"
#include "input/shared_session.h"

namespace input::interception {

namespace {

constexpr std::uint32_t kKeyReleaseWaitMs = 2000;

// Takes the waiting stroke off the device and hands it on to the system.
InterceptionStroke pass_on(const Library& dll, Context context, int device) {
    InterceptionStroke stroke = key_stroke(0, 0);
    dll.receive(context, device, &stroke, 1);
    dll.send(context, device, &stroke, 1);
    return stroke;
}

}  // namespace

foundation::ordered_json CalibrationReport::to_json() const {
    return {{"mouse", mouse},
            {"keyboard", keyboard},
            {"captured_keyboard", captured_keyboard},
            {"writable_keyboards", writable_keyboards}};
}

CalibrationReport calibrate(int timeout_ms) {
    std::lock_guard lock(session_lock());
    Interception& driver = session();
    const Library& dll = driver.dll;
    driver.clear_filters();
    // No capture may outlast calibration, whichever way it ends.
    ScopeExit clear_on_exit([&] { driver.clear_filters(); });
    const auto timeout = static_cast<std::uint32_t>(std::max(0, timeout_ms));

    foundation::progress::line("ขยับเมาส์ใน 15 วินาที เพื่อจับอุปกรณ์เมาส์ของไดรเวอร์");
    dll.set_filter(driver.context, dll.is_mouse, INTERCEPTION_FILTER_MOUSE_MOVE);
    const int mouse = dll.wait_with_timeout(driver.context, timeout);
    if (mouse <= 0) throw foundation::DriverError("ไม่ได้สัญญาณเมาส์ — ขยับเมาส์จริงแล้วลองใหม่");
    pass_on(dll, driver.context, mouse);
    dll.set_filter(driver.context, dll.is_mouse, 0);

    foundation::progress::line("กดปุ่มใดก็ได้บนคีย์บอร์ดใน 15 วินาที");
    dll.set_filter(driver.context, dll.is_keyboard, INTERCEPTION_FILTER_KEY_DOWN | INTERCEPTION_FILTER_KEY_UP);
    const int keyboard = dll.wait_with_timeout(driver.context, timeout);
    if (keyboard <= 0) throw foundation::DriverError("ไม่ได้สัญญาณคีย์บอร์ด — กดปุ่มจริงแล้วลองใหม่");
    const InterceptionStroke first = pass_on(dll, driver.context, keyboard);
    if ((first.key.state & INTERCEPTION_KEY_UP) == 0) {
        const int up_device = dll.wait_with_timeout(driver.context, kKeyReleaseWaitMs);
        if (up_device > 0) pass_on(dll, driver.context, up_device);
    }
    clear_on_exit.dismiss();
    driver.clear_filters();

    driver.mouse = mouse;
    driver.keyboard = keyboard;
    std::vector<int> writable = driver.writable_keyboards();
    if (std::find(writable.begin(), writable.end(), driver.keyboard) == writable.end()) {
        writable = driver.writable_keyboards(true);
        if (!writable.empty()) driver.keyboard = writable.front();
    }
    // Stored even when empty: the cache must not keep keyboards that were just found dead.
    save_cache(driver.mouse, driver.keyboard, writable, EmptyWritable::Store);
    return {driver.mouse, driver.keyboard, keyboard, writable};
}

}  // namespace input::interception
