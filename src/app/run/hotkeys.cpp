// The two global keys (start/stop with its debounce, unstick), their fallback shortcuts, and the
// webhook test.
#include <exception>

#include "app/palette.h"
#include "app/run/run_control.h"
#include "flows/notify.h"
#include "foundation/config.h"
#include "input/recovery.h"
#include "os/clock.h"

namespace app::run {

using foundation::hotkeys::GlobalHotkey;

namespace {

constexpr int kToggleReadyMs = 400;
constexpr int kUnstickReadyMs = 500;
constexpr double kDebounceSeconds = 0.35;

std::string key_name(const foundation::config::Setting<std::string>& setting, const char* fallback) {
    std::string key = setting.get();
    return key.empty() ? fallback : key;
}

std::string toggle_key() { return key_name(foundation::config::HOTKEY_TOGGLE, "F9"); }
std::string unstick_key() { return key_name(foundation::config::HOTKEY_UNSTICK, "F8"); }

QString shortcut(const std::string& key) { return QString::fromStdString("<" + key + ">"); }

}  // namespace

void RunControl::bind_hotkeys() {
    _bind_toggle_hotkey();
    _bind_unstick_hotkey();
}

// The callback runs on the key's own thread and only posts; the request itself runs on the
// user-interface thread, and not at all once the run control is gone.
void RunControl::_bind_toggle_hotkey() {
    _hotkey = std::make_unique<GlobalHotkey>(toggle_key(), [ui = _context().ui] {
        ui.post([](RunControl& control) { control._hotkey_toggle(); });
    });
    _hotkey->start();
    _later(kToggleReadyMs, [](RunControl& control) { control._hotkey_ready(); });
}

void RunControl::_bind_unstick_hotkey() {
    _unstick_hotkey = std::make_unique<GlobalHotkey>(unstick_key(), [ui = _context().ui] {
        ui.post([](RunControl& control) { control._unstick_input(); });
    });
    _unstick_hotkey->start();
    _later(kUnstickReadyMs, [](RunControl& control) { control._unstick_hotkey_ready(); });
}

void RunControl::_hotkey_ready() {
    const std::string key = toggle_key();
    if (_hotkey && _hotkey->ok()) {
        _append("กด " + key + " เพื่อเริ่มหรือหยุดได้ แม้กำลังเล่นเกมอยู่");
        return;
    }
    _append("ปุ่ม " + key + " ใช้ได้ตอนโฟกัสหน้าต่างบอทเท่านั้น");
    _window.bind_all(shortcut(key), [this, alive = std::weak_ptr(_alive)] {
        if (!alive.expired()) _hotkey_toggle();
    });
}

void RunControl::_unstick_hotkey_ready() {
    if (_unstick_hotkey && _unstick_hotkey->ok()) return;
    _window.bind_all(shortcut(unstick_key()), [this, alive = std::weak_ptr(_alive)] {
        if (!alive.expired()) _unstick_input();
    });
}

void RunControl::_hotkey_toggle() {
    const double now = os::monotonic();
    {
        std::lock_guard guard(_hotkey_lock);
        if (_hotkey_at && now - *_hotkey_at < kDebounceSeconds) return;
        _hotkey_at = now;
    }
    toggle();
}

void RunControl::_unstick_input() {
    try {
        input::recover_hardware(true);
    } catch (const std::exception& error) {
        _append(std::string("ปลดค้างไม่สำเร็จ — ") + error.what());
        return;
    }
    _append(busy() ? "ปลดค้างแล้ว ถ้าบอทกำลังเก็บของ รอบนี้อาจพลาดคลิกไป 1 จังหวะ"
                   : "ปลดคีย์กับเมาส์ที่ค้างแล้ว ลองพิมพ์หรือขยับเมาส์ดู");
    _set_status("ปลดค้างแล้ว", app::palette::teal);
}

void RunControl::_test_discord() {
    namespace notify = flows::notify;
    _panel._persist();
    if (!notify::webhook_configured()) {
        _append("วางลิงก์ Discord webhook ก่อน แล้วกดทดสอบ");
        return;
    }
    try {
        notify::send_test();
        _append("ส่งข้อความทดสอบไป Discord แล้ว");
    } catch (const std::exception& error) {
        // The sender's errors are redacted already; anything else is redacted here.
        _append("ส่งทดสอบไม่สำเร็จ (" + notify::redact(error.what()) + ")");
    }
}

}  // namespace app::run
