// The storage hotkey pressed with growing gaps while the screen is watched for a storage signal.
#include "flows/storage_wait.h"

#include <algorithm>

#include "flows/hotkeys.h"
#include "foundation/config.h"
#include "foundation/control.h"
#include "foundation/lag.h"
#include "foundation/progress.h"
#include "os/clock.h"

namespace flows::actions {

namespace progress = foundation::progress;
namespace lag = foundation::lag;

namespace {

const std::vector<std::string> kSignals{"storage_select", "kafra_notice", "kafra_storage"};

std::string label_of(const std::string& signal) { return std::string(vision::event_entry(signal).label); }

// The look after an image wait: its hits stand for a scan and the call's report for the guard's,
// so only the frame, its summary and the input path are taken; a wait without hits gets a full look.
StorageInspection look_after(const GameWindow& window, const ImageWait& wait) {
    if (!wait.events) return inspect_storage(window, "live.png");
    StorageInspection look = _inspect_storage_for(window, "live.png", {}, false);
    look.events = *wait.events;
    look.storage_dialog = look.events.at("storage_select");
    return look;
}

}  // namespace

ordered_json StorageWait::to_json() const {
    ordered_json out = inspection.to_json();
    out["waited_seconds"] = waited_seconds;
    out["pressed_key"] = pressed_key ? ordered_json(*pressed_key) : ordered_json(nullptr);
    if (key_mode) out["key_mode"] = *key_mode ? ordered_json(**key_mode) : ordered_json(nullptr);
    out["storage_signal"] = storage_signal ? ordered_json(*storage_signal) : ordered_json(nullptr);
    out["message"] = message;
    return out;
}

StorageWait wait_for_storage(const GameWindow& window, double timeout_seconds, bool press_hotkey) {
    const auto guard = foundation::gameguard::detect_game_guard();
    os::sleep(0.2);
    const double start = os::monotonic();

    StorageWait result;
    result.inspection = inspect_storage(window, "live.png");
    std::optional<std::string> signal = _storage_signal(result.inspection.events);
    const vision::EventScan& first = result.inspection.events;
    if (first.at("storage_select").found || _storage_is_real(first.at("kafra_storage"))) {
        result.storage_signal = signal;
        result.message = "เจอภาพ" + label_of(*signal) + "แล้ว";
        return result;
    }
    if (signal) progress::line("เจอ" + label_of(*signal) + " แต่ยังไม่เปิดคลัง จะกด Ctrl+8 ก่อน");

    const std::string hotkey = foundation::config::HOTKEY_OPEN_STORAGE.get();
    std::optional<input::BackendName> key_mode;
    std::optional<double> last_press;  // none: no press yet, as if infinitely long ago
    int presses = 0;
    const double limit = lag::scale(timeout_seconds);
    double gap = lag::scale(2.5);
    signal.reset();
    while (os::monotonic() - start < limit) {
        foundation::control::check_stop();
        if (press_hotkey && (!last_press || os::monotonic() - *last_press >= gap)) {
            if (presses > 0) progress::line("ยังไม่เจอรูปคลัง จะออกจากแชทแล้วกด " + hotkey + " อีกครั้ง");
            key_mode = focus_and_press_hotkey(window, hotkey);
            last_press = os::monotonic();
            ++presses;
            gap = lag::scale(2.5 + presses);
        }
        const double gap_left = last_press ? gap - (os::monotonic() - *last_press) : 0.0;
        const double limit_left = limit - (os::monotonic() - start);
        const ImageWait wait = wait_for_images(window, kSignals, {}, std::min(std::max(0.5, gap_left), std::max(0.5, limit_left)),
                                               "live.png", "any");
        result.inspection = look_after(window, wait);
        signal = _storage_signal(result.inspection.events);
        if (signal) break;
    }

    if (signal && last_press) lag::observe(os::monotonic() - *last_press, 2.5);
    result.waited_seconds = vision::round_score(os::monotonic() - start, 2);
    result.inspection.game_guard = guard;
    result.pressed_key = press_hotkey ? std::optional(hotkey) : std::nullopt;
    result.key_mode = key_mode;
    result.storage_signal = signal;
    if (!signal) {
        result.message = kStorageNotConfirmed;
        return result;
    }
    result.message = "ยืนยันภาพ" + label_of(*signal) + "แล้ว";
    progress::line(result.message);
    return result;
}

}  // namespace flows::actions
