// Picking storage 1 in the storage-selection dialog.
#include "flows/storage_select.h"

#include "flows/line_values.h"
#include "foundation/capture.h"
#include "foundation/config.h"
#include "foundation/file_io.h"
#include "foundation/lag.h"
#include "foundation/progress.h"
#include "input/game_keys.h"
#include "os/clock.h"

namespace flows::actions {

namespace capture = foundation::capture;

namespace {

vision::Point point_named(const vision::NamedPoints& points, const std::string& name) {
    for (const auto& [key, point] : points)
        if (key == name) return point;
    return {};
}

ordered_json screen_points_json(const std::vector<ScreenPoint>& points) {
    ordered_json out = ordered_json::array();
    for (const ScreenPoint& p : points) out.push_back(ordered_json{{"x", p.x}, {"y", p.y}});
    return out;
}

}  // namespace

ordered_json StorageOptionClick::to_json() const {
    ordered_json out = inspection.to_json();
    out["clicked"] = clicked;
    add_click_keys(out);
    out["opened"] = opened;
    return out;
}

void StorageOptionClick::add_click_keys(ordered_json& out) const {
    out["click_mode"] = click_mode;
    out["targets"] = vision::to_json(targets);
    out["screen_points"] = screen_points_json(screen_points);
    out["annotated"] = annotated;
}

StorageOptionClick _click_storage_option(const GameWindow& window, const vision::Box& select_box) {
    StorageOptionClick result;
    result.targets = vision::dialog_points(select_box);
    const cv::Mat before = capture::grab_bgr(window);
    result.annotated = foundation::files::to_utf8(
        capture::save_screenshot(vision::annotate_dialog(before, select_box, result.targets), "storage_targets.png"));

    const ClientRect client = window.client_rect_on_screen();
    for (const char* name : {"option1", "confirm"}) {
        const vision::Point p = point_named(result.targets, name);
        result.screen_points.push_back({client.left + p.x, client.top + p.y});
    }
    step("เลือกคลัง 1 แล้วกดยืนยัน");
    foundation::progress::line("คลิกคลัง 1 ที่ " + show(result.screen_points[0]) + " แล้วกดยืนยันที่ " +
                               show(result.screen_points[1]));
    result.click_mode = input::click_into_game(result.screen_points, false);
    os::sleep(0.4);

    const ImageWait wait = wait_for_images(window, {"kafra_notice", "kafra_storage"}, {"storage_select"},
                                           foundation::lag::scale(foundation::config::AFTER_SELECT_WAIT.get()),
                                           "after_confirm.png", "any");
    // The wait's hits stand for the look's own; the dialog's hit is the look's own all the same.
    result.inspection = wait.events ? _inspect_storage_for(window, "after_confirm.png", {"storage_select"}, true)
                                    : inspect_storage(window, "after_confirm.png");
    if (wait.events) result.inspection.events = *wait.events;
    result.opened = wait.confirmed || _storage_signal(result.inspection.events).has_value();
    return result;
}

}  // namespace flows::actions
