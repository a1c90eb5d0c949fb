// The auto-battle toggle.
#include "flows/auto_battle.h"

#include <cstdio>

#include "flows/chat.h"
#include "flows/hotkeys.h"
#include "flows/line_values.h"
#include "flows/notices.h"
#include "foundation/capture.h"
#include "foundation/config.h"
#include "foundation/control.h"
#include "foundation/lag.h"
#include "foundation/numbers.h"
#include "foundation/progress.h"
#include "input/recovery.h"
#include "os/clock.h"

namespace flows::actions {

namespace capture = foundation::capture;
namespace progress = foundation::progress;
using foundation::numbers::floor_div;

namespace {

constexpr int kReady = 40;

std::string one_decimal(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", seconds);
    return text;
}

AutoAttackResult seen(const vision::AutoAttackReading& reading, int attempt, const std::string& done) {
    progress::line(done);
    return {reading, true, attempt};
}

}  // namespace

ordered_json AutoAttackResult::to_json() const {
    ordered_json out = reading ? reading->to_json() : ordered_json{{"found", false}, {"state", "unknown"}};
    out["success"] = success;
    out["attempts"] = attempts;
    return out;
}

vision::AutoAttackReading _auto_attack_status(const GameWindow& window) {
    const cv::Mat frame = capture::grab_bgr(window);
    vision::AutoAttackReading reading = vision::detect_auto_attack(frame);
    capture::save_screenshot(frame, "auto_attack.png");
    return reading;
}

bool _auto_attack_ready(const vision::AutoAttackReading& status, const std::string& want) {
    if (status.state != want) return false;
    if (want == "off") return status.red >= kReady;
    if (want == "on") return status.cyan >= kReady;
    return false;
}

void _click_auto_attack_icon(const GameWindow& window, const vision::AutoAttackReading& status) {
    if (!status.box || status.box->w <= 0 || status.box->h <= 0) return;
    const vision::Box& box = *status.box;
    const vision::Point target{static_cast<int>(box.x + floor_div(box.w, 2)), static_cast<int>(box.y + floor_div(box.h, 2))};
    const ClientRect client = window.client_rect_on_screen();
    progress::line("คลิกปุ่ม Auto Battle ที่ " + show(ScreenPoint{client.left + target.x, client.top + target.y}));
    ensure_game_focus(window);
    _click_client(window, target);
}

std::pair<vision::AutoAttackReading, bool> _wait_auto_attack(const GameWindow& window, const std::string& want) {
    const double expected = foundation::config::TOGGLE_CONFIRM_WAIT.get();
    const double timeout = foundation::lag::scale(expected);
    const double start = os::monotonic();
    for (;;) {
        foundation::control::check_stop();
        os::sleep(0.2);
        vision::AutoAttackReading reading = _auto_attack_status(window);
        const double elapsed = os::monotonic() - start;
        if (_auto_attack_ready(reading, want)) {
            foundation::lag::observe(elapsed, expected);
            return {std::move(reading), true};
        }
        if (elapsed >= timeout) {
            progress::line("รอ Auto Battle เปลี่ยนสี " + one_decimal(elapsed) + " วิ ยังไม่เปลี่ยน เกมอาจหน่วง");
            foundation::lag::note_timeout();
            return {std::move(reading), false};
        }
    }
}

AutoAttackResult set_auto_attack(const GameWindow& window, bool want_on, int tries) {
    const std::string want = want_on ? "on" : "off";
    step(want_on ? "เปิด Auto Battle" : "ปิด Auto Battle");
    AutoAttackResult result{std::nullopt, false, tries};
    if (!window.is_foreground()) activate_window(window);
    input::release_all_modifiers();
    close_chat_first(window);
    const std::string done = want_on ? "Auto Battle เป็นสีฟ้าแล้ว" : "Auto Battle เป็นสีแดงแล้ว";
    bool click_turn = false;
    for (int attempt = 1; attempt <= tries; ++attempt) {
        foundation::control::check_stop();
        result.reading = _auto_attack_status(window);
        const vision::AutoAttackReading& now = *result.reading;
        if (_auto_attack_ready(now, want)) return seen(now, attempt, done);
        const std::string prefix = "Auto Battle ตอนนี้ " + now.state;
        if (click_turn && now.found && now.box) {
            progress::line(prefix + " จะคลิกไอคอน ครั้งที่ " + std::to_string(attempt));
            _click_auto_attack_icon(window, now);
        } else {
            progress::line(prefix + " จะกด Alt+K ครั้งที่ " + std::to_string(attempt));
            press_auto_battle_key(window, false);
        }
        auto [reading, confirmed] = _wait_auto_attack(window, want);
        result.reading = std::move(reading);
        if (confirmed) return seen(*result.reading, attempt, done);
        // A game notice swallows the key and the click: confirmed, the next try reaches the game.
        _dismiss_open_game_notice(window);
        click_turn = !click_turn;
    }
    return result;
}

AutoAttackResult disable_auto_attack(const GameWindow& window, int tries) { return set_auto_attack(window, false, tries); }

AutoAttackResult enable_auto_attack(const GameWindow& window, int tries) { return set_auto_attack(window, true, tries); }

}  // namespace flows::actions
