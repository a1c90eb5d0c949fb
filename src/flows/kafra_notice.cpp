// Closing the Kafra notice by mouse.
#include "flows/kafra_notice.h"

#include <algorithm>

#include "flows/image_waits.h"
#include "flows/leftovers.h"
#include "flows/line_values.h"
#include "foundation/capture.h"
#include "foundation/config.h"
#include "foundation/file_io.h"
#include "foundation/lag.h"
#include "foundation/progress.h"
#include "input/game_keys.h"
#include "os/clock.h"
#include "vision/dialog_points.h"
#include "vision/notice_points.h"

namespace flows::actions {

namespace capture = foundation::capture;
namespace progress = foundation::progress;
namespace cfg = foundation::config;

namespace {

std::optional<vision::Hit> hit_of(const ImageWait& wait, const std::string& name) {
    if (!wait.events) return std::nullopt;
    for (const auto& [key, hit] : wait.events->hits)
        if (key == name) return hit;
    return std::nullopt;
}

bool found(const std::optional<vision::Hit>& hit) { return hit && hit->found; }

ordered_json hit_or_not_found(const std::optional<vision::Hit>& hit) {
    return hit ? hit->to_json() : ordered_json{{"found", false}};
}

ScreenPoint on_screen(const ClientRect& client, const vision::Point& p) { return {client.left + p.x, client.top + p.y}; }

std::string client_text(const vision::Point& p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

}  // namespace

ordered_json NoticeDismissal::to_json() const {
    ordered_json out{{"found", found}, {"storage_open", storage_open}, {"success", success}, {"message", message}};
    if (!click) {
        out["notice"] = hit_or_not_found(notice);
        out["storage"] = hit_or_not_found(storage);
        return out;
    }
    out["click"] = ordered_json{{"x", click->x}, {"y", click->y}};
    out["annotated"] = annotated.value_or("");
    out["before_notice"] = before_notice ? before_notice->to_json() : ordered_json(nullptr);
    out["after_notice"] = after_notice ? after_notice->to_json() : ordered_json(nullptr);
    out["after_storage"] = after_storage ? after_storage->to_json() : ordered_json::object();
    out["image_confirmed"] = image_confirmed;
    return out;
}

NoticeDismissal dismiss_kafra_notice(const GameWindow& window, double timeout_seconds) {
    const double notice_wait = cfg::KAFRA_NOTICE_WAIT.get();
    const ImageWait first = wait_for_images(window, {"kafra_notice", "kafra_storage"}, {},
                                            foundation::lag::scale(std::min(notice_wait, timeout_seconds)),
                                            "kafra_wait.png", "any");
    NoticeDismissal result;
    result.notice = hit_of(first, "kafra_notice");
    result.storage = hit_of(first, "kafra_storage");
    if (!found(result.notice)) {
        result.storage_open = found(result.storage);
        result.success = result.storage_open;
        result.message = result.storage_open ? "ไม่มีกล่องข้อความ หน้าต่างคลังเปิดอยู่แล้ว"
                                             : "ยังยืนยันภาพกล่องข้อความกับหน้าต่างคลังไม่ครบ";
        return result;
    }

    vision::Box notice_box = result.notice->box.value_or(vision::Box{});
    const ClientRect client = window.client_rect_on_screen();
    cv::Mat frame = capture::grab_bgr(window);
    const std::optional<vision::Box> storage_box = found(result.storage) ? result.storage->box : std::nullopt;
    auto [target, close] = _kafra_notice_close_target(frame, notice_box);
    result.before_notice = result.notice;
    if (!close.found) {
        const ScreenPoint raise = on_screen(client, vision::notice_raise_point(notice_box, storage_box));
        progress::line("ยังไม่เจอปุ่มปิด เพราะคลังบังอยู่ จะคลิกกล่องข้อความที่ " + show(raise) + " ให้อยู่หน้าสุดก่อน");
        input::click_into_game({raise}, false);  // puts the cursor back itself
        os::sleep(0.35);
        frame = capture::grab_bgr(window);
        result.before_notice = vision::find_event(frame, "kafra_notice");
        if (result.before_notice->found && result.before_notice->box) notice_box = *result.before_notice->box;
        std::tie(target, close) = _kafra_notice_close_target(frame, notice_box);
    }
    progress::line(close.found ? "เจอปุ่มปิดกล่องข้อความ score=" + show(close.score) + " ที่ " + client_text(target)
                               : "คลิกปุ่มปิดในกล่องข้อความที่ " + client_text(target));

    const ScreenPoint point = on_screen(client, target);
    result.annotated = foundation::files::to_utf8(capture::save_screenshot(
        vision::annotate_dialog(frame, notice_box, {{"confirm", target}}), "kafra_notice.png"));
    progress::line("คลิกปุ่มปิดที่ " + show(point) + " — ไม่กด Enter เพื่อไม่เปิดแชท");
    input::click_into_game({point}, false);

    const ImageWait second = wait_for_images(window, {"kafra_storage"}, {"kafra_notice"},
                                             foundation::lag::scale(notice_wait), "after_kafra_notice.png", "all");
    result.after_notice = hit_of(second, "kafra_notice");
    result.after_storage = hit_of(second, "kafra_storage");
    result.found = true;
    result.storage_open = true;
    result.success = second.confirmed || _storage_is_real(result.after_storage);
    result.image_confirmed = result.success;
    result.message = result.success ? kNoticeClosed : "คลิกปุ่มปิดแล้ว แต่ภาพยังไม่ตรงว่ากล่องปิด";
    result.click = point;
    result.notice.reset();
    result.storage.reset();
    return result;
}

}  // namespace flows::actions
