// Window focus and the clicks that take the keyboard without touching the game's map.
#include "flows/focus.h"

#include "flows/line_values.h"
#include "foundation/capture.h"
#include "foundation/numbers.h"
#include "foundation/progress.h"
#include "input/modifiers.h"
#include "input/primitives.h"
#include "input/recovery.h"
#include "os/clock.h"
#include "vision/events.h"

namespace flows::actions {

namespace progress = foundation::progress;
using foundation::numbers::floor_div;

void step(const std::string& message) { progress::line("ขั้น: " + message); }

void release_modifiers() {
    for (const char* key : {"alt", "ctrl", "shift"}) {
        try {
            input::release_key(key);
        } catch (...) {
            // a key that cannot be released must not keep the others held
        }
    }
}

bool is_in_front(const GameWindow& window) { return window.is_foreground() && !window.is_obscured(); }

void activate_window(const GameWindow& window) {
    release_modifiers();
    if (is_in_front(window)) {
        input::release_all_modifiers();
        return;
    }
    const std::string number = std::to_string(window.index);
    const bool ok = window.bring_to_front();
    input::release_all_modifiers();
    if (ok) {
        progress::line("โฟกัสจอ " + number + " แล้ว");
        os::sleep(0.25);
        return;
    }
    progress::line("ยังโฟกัสจอ " + number + " ไม่ติด จะลองคลิกหัวจออีกครั้ง");
    click_window_chrome(window);
    os::sleep(0.15);
    window.bring_to_front(4);
    input::release_all_modifiers();
    if (window.is_foreground()) {
        progress::line("โฟกัสจอ " + number + " แล้ว");
        os::sleep(0.25);
    } else {
        progress::line("ยังโฟกัสจอ " + number + " ไม่ติด hwnd=" + std::to_string(window.hwnd));
    }
}

void ensure_game_focus(const GameWindow& window) {
    release_modifiers();
    if (is_in_front(window)) return;
    activate_window(window);
    if (is_in_front(window)) return;
    click_window_chrome(window);
    os::sleep(0.08);
}

ScreenPoint click_window_chrome(const GameWindow& window) {
    const ScreenPoint point = window.title_bar_point();
    progress::line("คลิกแถบหัวจอ " + std::to_string(window.index) + " ที่ " + show(point) + " เพื่อโฟกัส ไม่คลิกพื้น");
    input::click_screen(point.x, point.y);
    os::sleep(0.12);
    return point;
}

ScreenPoint click_empty_grass(const GameWindow& window) { return click_window_chrome(window); }

ScreenPoint title_box_click_point(const ClientRect& client, const vision::Box& box) {
    const auto dx = std::min<std::int64_t>(60, std::max<std::int64_t>(20, floor_div(box.w, 3)));
    const auto dy = std::max<std::int64_t>(7, floor_div(box.h, 2));
    return {static_cast<int>(client.left + box.x + dx), static_cast<int>(client.top + box.y + dy)};
}

ScreenPoint _click_title_box(const GameWindow& window, const vision::Box& box, const std::string& label) {
    const ScreenPoint point = title_box_click_point(window.client_rect_on_screen(), box);
    progress::line("คลิก" + label + "ที่ " + show(point) + " เพื่อออกจากช่องพิมพ์");
    input::click_screen(point.x, point.y);
    os::sleep(0.12);
    return point;
}

bool click_storage_title(const GameWindow& window) {
    const vision::Hit storage = vision::find_event(foundation::capture::grab_bgr(window), "kafra_storage");
    if (!storage.found || !storage.box) return false;
    _click_title_box(window, *storage.box, "หัวข้อคลัง");
    return true;
}

void _click_client(const GameWindow& window, const vision::Point& point) {
    const ClientRect client = window.client_rect_on_screen();
    input::click_screen(client.left + point.x, client.top + point.y);
    os::sleep(0.25);
}

}  // namespace flows::actions
