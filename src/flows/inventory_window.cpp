// Opening and reading the inventory window.
#include "flows/inventory_window.h"

#include "flows/hotkeys.h"
#include "flows/image_waits.h"
#include "flows/line_values.h"
#include "flows/notices.h"
#include "foundation/capture.h"
#include "foundation/config.h"
#include "foundation/control.h"
#include "foundation/file_io.h"
#include "foundation/lag.h"
#include "foundation/progress.h"
#include "input/primitives.h"
#include "os/clock.h"
#include "vision/inventory_grid.h"
#include "vision/window_identification.h"

namespace flows::actions {

namespace capture = foundation::capture;
namespace progress = foundation::progress;

namespace {

constexpr const char* kNotOpened = "กด Alt+E แล้ว แต่ยังยืนยันภาพ Inventory ไม่ได้";

std::string shot_name(const GameWindow& window) { return "inventory_open_" + std::to_string(window.hwnd) + ".png"; }

std::string save(const cv::Mat& frame, const std::string& name) {
    return foundation::files::to_utf8(capture::save_screenshot(frame, name));
}

// The record of an inventory seen open, with the frame taken for it.
InventoryOpening opened(const GameWindow& window, const std::optional<std::string>& pressed,
                        const std::optional<PreparedChat>& chat,
                        const std::optional<vision::EventScan>& events = std::nullopt) {
    const cv::Mat frame = capture::grab_bgr(window);
    InventoryOpening record;
    record.success = true;
    record.pressed_key = pressed;
    record.image_confirmed = true;
    record.chat = chat;
    record.events = events ? *events : vision::scan_events(frame);
    record.screenshot = save(frame, shot_name(window));
    record.message = kInventoryOpened;
    return record;
}

std::string miss_reason(const std::optional<vision::EventScan>& events) {
    if (!events) return "None";
    for (const auto& [name, hit] : events->hits)
        if (name == "inventory") return hit.ignored ? *hit.ignored : show(hit.score);
    return "None";
}

}  // namespace

ordered_json InventoryOpening::to_json() const {
    return ordered_json{{"success", success},
                        {"pressed_key", pressed_key ? ordered_json(*pressed_key) : ordered_json(nullptr)},
                        {"image_confirmed", image_confirmed},
                        {"chat", chat ? chat->to_json() : ordered_json(nullptr)},
                        {"events", events ? events->to_json() : ordered_json(nullptr)},
                        {"screenshot", screenshot},
                        {"message", message}};
}

bool inventory_is_open(const GameWindow& window) { return _inventory_shows(_inventory_hit(window)); }

bool _inventory_shows(const vision::Hit& hit) {
    return hit.found && hit.box && hit.box->w > 0 && hit.box->h > 0 && hit.box->x < 220;
}

InventoryOpening open_inventory(const GameWindow& window) {
    progress::line("เปิด Inventory บน " + window.label());
    if (inventory_is_open(window)) {
        progress::line("Inventory เปิดอยู่แล้ว จะไม่กด Alt+E");
        return opened(window, std::nullopt, std::nullopt);
    }
    const std::string shot = shot_name(window);
    std::optional<std::string> pressed;
    std::optional<PreparedChat> chat;
    std::optional<vision::EventScan> last_events;
    for (int attempt = 1; attempt <= 3; ++attempt) {
        foundation::control::check_stop();
        if (inventory_is_open(window)) {
            progress::line("Inventory เปิดแล้ว จะไม่กด Alt+E ซ้ำ");
            return opened(window, pressed, chat);
        }
        step("กด Alt+E เปิดกระเป๋า ครั้งที่ " + std::to_string(attempt));
        {
            const input::SavedCursor saved;
            if (!window.is_foreground()) {
                window.focus(false);
                os::sleep(0.12);
            }
            chat = prepare_chat_for_hotkey(window);
            if (inventory_is_open(window)) {
                progress::line("Inventory เปิดอยู่หลังออกจากแชท จะไม่กด Alt+E");
                return opened(window, pressed, chat);
            }
            pressed = press_inventory_key(window, *chat);
        }
        const double expected = foundation::config::TOGGLE_CONFIRM_WAIT.get();
        const double started = os::monotonic();
        const ImageWait wait = wait_for_images(window, {"inventory"}, {}, foundation::lag::scale(expected), shot);
        last_events = wait.events;
        if (wait.confirmed || inventory_is_open(window)) {
            foundation::lag::observe(os::monotonic() - started, expected);
            return opened(window, pressed, chat, last_events);
        }
        foundation::lag::note_timeout();
        progress::line("ยังไม่เจอ Inventory (" + miss_reason(last_events) + ") จะรออีกนิดแล้วเช็คก่อนกดซ้ำ");
        os::sleep(foundation::lag::scale(0.6));
        // A game notice swallows Alt+E: confirmed, the next press reaches the game.
        _dismiss_open_game_notice(window);
    }
    InventoryOpening failed;
    failed.pressed_key = pressed;
    failed.chat = chat;
    failed.events = last_events;
    failed.screenshot = save(capture::grab_bgr(window), shot);
    failed.message = kNotOpened;
    return failed;
}

vision::Hit _inventory_hit(const GameWindow& window) {
    return vision::find_withdraw_inventory(capture::grab_bgr(window));
}

std::optional<vision::Box> _kafra_box(const cv::Mat& frame) { return vision::kafra_title_box(frame); }

std::optional<vision::Box> _keep_inventory_title(const cv::Mat& frame, const std::optional<vision::Box>& title,
                                                 const std::optional<vision::Box>& fallback) {
    const std::optional<vision::Box> kafra = _kafra_box(frame);
    if (title && !vision::inventory_matches_kafra(title, kafra)) return title;
    if (fallback && !vision::inventory_matches_kafra(fallback, kafra)) return fallback;
    return std::nullopt;
}

std::optional<InventoryState> _inventory_state(const GameWindow& window,
                                               const std::optional<vision::Box>& fallback_title) {
    cv::Mat frame;
    for (int look = 1; look <= 3; ++look) {
        frame = capture::grab_bgr(window);
        const vision::Hit hit = vision::find_withdraw_inventory(frame);
        const std::optional<vision::Box> candidate = hit.found ? hit.box : std::nullopt;
        if (const auto title = _keep_inventory_title(frame, candidate)) return _state_from_title(frame, *title);
        if (look < 3) os::sleep(0.12);
    }
    if (!fallback_title) return std::nullopt;
    const std::optional<vision::Box> title = _keep_inventory_title(frame, fallback_title);
    if (!title) return std::nullopt;
    return _state_from_title(frame, *title);
}

InventoryState _state_from_title(const cv::Mat& frame, const vision::Box& title) {
    return {frame, title, vision::inventory_grid_occupied(frame, title)};
}

std::optional<InventoryState> _recover_inventory(const GameWindow& window) {
    if (auto state = _inventory_state(window)) return state;
    if (inventory_is_open(window)) {
        // Open but lined up with the storage title: its own box, untested, on a fresh frame.
        const vision::Hit hit = _inventory_hit(window);
        if (!hit.box) return std::nullopt;
        return _state_from_title(capture::grab_bgr(window), *hit.box);
    }
    progress::line("เปิด Inventory ใหม่แล้วลองต่อ");
    if (!open_inventory(window).success) return std::nullopt;
    return _inventory_state(window);
}

ScreenPoint _client_to_screen(const GameWindow& window, int x, int y) {
    const ClientRect client = window.client_rect_on_screen();
    return {client.left + x, client.top + y};
}

}  // namespace flows::actions
