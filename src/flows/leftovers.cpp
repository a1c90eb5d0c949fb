// Closing leftover windows one per pass, in a fixed order of priority.
#include "flows/leftovers.h"

#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "flows/hotkeys.h"
#include "flows/image_waits.h"
#include "flows/inventory_window.h"
#include "flows/line_values.h"
#include "flows/notices.h"
#include "flows/storage_sighting.h"
#include "foundation/capture.h"
#include "foundation/control.h"
#include "foundation/numbers.h"
#include "foundation/progress.h"
#include "os/clock.h"
#include "vision/dialog_points.h"
#include "vision/events.h"
#include "vision/notice_points.h"
#include "vision/title_bars.h"
#include "vision/window_identification.h"

namespace flows::actions {

namespace capture = foundation::capture;
namespace progress = foundation::progress;
using foundation::numbers::floor_div;

namespace {

// On top of the click's own 0.25 s, before the first look at what the click did.
constexpr double kAfterClose = 0.25;

// What one pass did: acted on a window (its name), or found nothing more to act on.
struct PassOutcome {
    std::optional<std::string> acted;
    bool done = false;
};

bool score_at_least(const vision::Hit& hit, double floor) { return hit.score >= floor; }

// The windows a pass searches by template, together on one frame: the frame is turned grey and
// summed once, where a search each would do it twice. The inventory and the storage are looked
// for as the visit looks for them.
constexpr std::string_view kTemplateWindows[] = {"kafra_notice", "storage_select"};

// The inventory as the visit sees it on `frame`.
vision::Hit inventory_on(const cv::Mat& frame) { return vision::find_withdraw_inventory(frame); }

// The storage as the visit sees it on `frame`: its title, a weak title (heavier or drifted text),
// or its white panel. Only one that counts as real, from x 300 on where a storage stands, is
// closed: a click at the close point of a shadow further left would land on the game.
vision::Hit storage_on(const cv::Mat& frame) { return vision::find_kafra_storage(frame); }

bool storage_shows(const cv::Mat& frame) { return _storage_is_real(storage_on(frame)); }

// A storage placed by its white panel alone has its title estimated from the light rows that
// show, too low when a window lies over its top: a close point derived from it would land on the
// game. It waits until the windows in front are closed, and is then closed only where its own
// close button is found.
bool by_panel(const vision::Hit& storage) { return storage.method == "panel"; }

// An inventory the visit sees, to be closed by its X: a template match from 0.8 up, a weaker one
// the visit itself accepts (a title whose text drifts, found by its blurred look or its weak step),
// or the white panel the visit found it by (its score marks the method, not a likeness). Any other
// match below 0.8 may be a shadow, and a click on its X would land on the game.
bool closable(const vision::Hit& inventory) {
    return _inventory_shows(inventory) &&
           (inventory.method == "panel" || inventory.fallback || score_at_least(inventory, 0.8));
}

bool inventory_shows(const cv::Mat& frame) { return _inventory_shows(inventory_on(frame)); }

bool template_shows(const cv::Mat& frame, std::string_view name) { return vision::find_event(frame, name).found; }

vision::Point cancel_point(const vision::Box& dialog) {
    for (const auto& [name, point] : vision::dialog_points(dialog))
        if (name == "cancel") return point;
    throw std::logic_error("the storage-selection dialog has no cancel point");
}

void close_inventory(const GameWindow& window, const cv::Mat& frame, const vision::Box& box, bool allow_hotkey) {
    const vision::Point target = vision::title_close_point(box, frame);
    progress::line("ปิด Inventory ที่กากบาท " + show(target));
    const double clicked_at = os::monotonic();
    _click_client(window, target);
    os::sleep(kAfterClose);
    const std::optional<cv::Mat> still = until_gone(window, clicked_at, inventory_shows);
    if (!still || !allow_hotkey) return;
    // Alt+E opens as well as closes: only on a sure template match, never on a panel estimate.
    const vision::Hit again = inventory_on(*still);
    if (again.method == "panel" || !score_at_least(again, 0.88)) return;
    progress::line("กากบาทไม่ปิด จะกด Alt+E ครั้งเดียว");
    const double pressed_at = os::monotonic();
    press_inventory_key(window);
    os::sleep(0.35);
    until_gone(window, pressed_at, inventory_shows);
}

PassOutcome one_pass(const GameWindow& window, const cv::Mat& frame, bool allow_hotkey) {
    const std::vector<vision::Hit> hits = vision::find_events(frame, kTemplateWindows);
    const vision::Hit& notice = hits[0];
    const vision::Hit& select = hits[1];
    const vision::Hit storage = storage_on(frame);
    const vision::Hit inventory = inventory_on(frame);
    if (const auto game = _find_store_block_notice(frame)) {
        _handle_game_notice(window, frame, *game);
        return {"game_notice"};
    }
    const bool storage_open = _storage_is_real(storage);
    if (!notice.found && !select.found && !_inventory_shows(inventory) && !storage_open) {
        progress::line("หน้าจอโล่งแล้ว ไม่มีคลัง/Inventory/กล่องข้อความค้าง");
        return {std::nullopt, true};
    }
    if (storage_open && !by_panel(storage)) {
        _close_storage_window(window, frame, storage);
        return {"kafra_storage"};
    }
    if (notice.found && notice.box) {
        _close_notice_window(window, frame, notice);
        return {"kafra_notice"};
    }
    if (select.found && select.box) {
        const vision::Point cancel = cancel_point(*select.box);
        progress::line("ปิดกล่องเลือกคลังที่ " + show(cancel));
        const double clicked_at = os::monotonic();
        _click_client(window, cancel);
        os::sleep(kAfterClose);
        until_gone(window, clicked_at, [](const cv::Mat& f) { return template_shows(f, "storage_select"); });
        return {"storage_select"};
    }
    if (closable(inventory)) {
        close_inventory(window, frame, *inventory.box, allow_hotkey);
        return {"inventory"};
    }
    if (storage_open && vision::find_storage_close_button(frame, *storage.box).found) {
        _close_storage_window(window, frame, storage);
        return {"kafra_storage"};
    }
    if (storage_open) {
        progress::line("เจอแผงคลังแต่ไม่เห็นปุ่มปิด จะไม่คลิกจุดที่กะจากแผง");
        return {std::nullopt, true};
    }
    progress::line("เจอเงาหน้าต่างแต่คะแนนไม่ชัด จะไม่กดสลับ Inventory");
    return {std::nullopt, true};
}

}  // namespace

ordered_json LeftoverFlags::to_json() const {
    return ordered_json{{"kafra_notice", kafra_notice},
                        {"storage_select", storage_select},
                        {"inventory", inventory},
                        {"kafra_storage", kafra_storage}};
}

bool LeftoverReport::clean() const {
    const LeftoverFlags& l = leftover;
    return !(l.kafra_notice || l.storage_select || l.inventory || l.kafra_storage);
}

ordered_json LeftoverReport::to_json() const {
    return ordered_json{{"closed", closed}, {"leftover", leftover.to_json()}, {"clean", clean()}};
}

LeftoverReport close_leftover_ui(const GameWindow& window, int rounds, const std::string& reason,
                                 const std::string& screenshot_name, bool allow_inventory_hotkey) {
    progress::line(reason);
    LeftoverReport report;
    for (int pass = 0; pass < rounds; ++pass) {
        foundation::control::check_stop();
        cv::Mat frame;
        try {
            frame = capture::grab_bgr(window);
        } catch (const foundation::CaptureError& error) {
            progress::line(std::string("จับภาพไม่สำเร็จ (") + error.what() + ") จะลองใหม่");
            os::sleep(0.2);
            continue;
        }
        const PassOutcome outcome = one_pass(window, frame, allow_inventory_hotkey);
        if (outcome.acted) report.closed.push_back(*outcome.acted);
        if (outcome.done) break;
    }
    const cv::Mat final_frame = capture::grab_bgr(window);
    const std::vector<vision::Hit> left = vision::find_events(final_frame, kTemplateWindows);
    report.leftover = {left[0].found, left[1].found, inventory_shows(final_frame), storage_shows(final_frame)};
    capture::save_screenshot(final_frame, screenshot_name);
    progress::line("หลังปิด UI: " + show(report.leftover.to_json()));
    return report;
}

void _close_storage_window(const GameWindow& window, const cv::Mat& frame, const vision::Hit& storage) {
    forget_storage(window);
    const vision::Point target = vision::storage_close_target(frame, *storage.box);
    progress::line("ปิดหน้าต่างคลังที่ปุ่มปิด " + show(target));
    double clicked_at = os::monotonic();
    _click_client(window, target);
    os::sleep(kAfterClose);
    const std::optional<cv::Mat> still = until_gone(window, clicked_at, storage_shows);
    if (!still) return;
    const vision::Point x_button = vision::title_close_point(*storage.box, *still);
    progress::line("คลิกกากบาทหัวข้อคลังที่ " + show(x_button));
    clicked_at = os::monotonic();
    _click_client(window, x_button);
    until_gone(window, clicked_at, storage_shows);
}

void _close_notice_window(const GameWindow& window, const cv::Mat& frame, const vision::Hit& notice) {
    const vision::Point target = _kafra_notice_close_target(frame, *notice.box).first;
    progress::line("ปิดกล่องข้อความ staff ที่ " + show(target));
    const double clicked_at = os::monotonic();
    _click_client(window, target);
    os::sleep(kAfterClose);
    until_gone(window, clicked_at, [](const cv::Mat& f) { return template_shows(f, "kafra_notice"); });
}

std::pair<vision::Point, vision::Hit> _kafra_notice_close_target(const cv::Mat& frame, const vision::Box& notice_box) {
    vision::Hit close =
        vision::find_event_in_box(frame, "kafra_notice_close", vision::notice_close_search_box(notice_box));
    if (close.found && close.box) {
        const vision::Box& b = *close.box;
        const vision::Point target{static_cast<int>(b.x + floor_div(b.w, 2)), static_cast<int>(b.y + floor_div(b.h, 2))};
        if (target.y <= notice_box.y + notice_box.h + 24) return {target, close};
        close.found = false;
    }
    return {vision::notice_close_point(notice_box), close};
}

}  // namespace flows::actions
