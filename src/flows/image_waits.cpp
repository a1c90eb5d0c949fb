// The image wait, the storage inspection and the storage-state tests.
#include "flows/image_waits.h"

#include <algorithm>

#include "flows/line_values.h"
#include "flows/storage_sighting.h"
#include "foundation/capture.h"
#include "foundation/config.h"
#include "foundation/control.h"
#include "foundation/file_io.h"
#include "foundation/lag.h"
#include "foundation/numbers.h"
#include "foundation/progress.h"
#include "os/clock.h"

namespace flows::actions {

namespace capture = foundation::capture;
namespace progress = foundation::progress;

namespace {

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The names of both lists, each once, in the order they first appear.
std::vector<std::string> distinct(const std::vector<std::string>& require, const std::vector<std::string>& absent) {
    std::vector<std::string> names;
    for (const auto* list : {&require, &absent})
        for (const std::string& name : *list)
            if (!contains(names, name)) names.push_back(name);
    return names;
}

const vision::Hit* find_hit(const vision::EventScan& scan, const std::string& name) {
    for (const auto& [key, hit] : scan.hits)
        if (key == name) return &hit;
    return nullptr;
}

bool found_in(const vision::EventScan& scan, const std::string& name) {
    const vision::Hit* hit = find_hit(scan, name);
    return hit && hit->found;
}

std::string countdown_line(const vision::EventScan& scan, const std::vector<std::string>& require,
                           const std::vector<std::string>& absent, double seconds_left) {
    std::string pieces;
    for (const auto* list : {&require, &absent}) {
        for (const std::string& name : *list) {
            const vision::Hit& hit = *find_hit(scan, name);
            if (!pieces.empty()) pieces += " ";
            pieces += hit.label.value_or("") + "=" + (hit.found ? "OK" : "--") + "/" + show(hit.score);
        }
    }
    return "ยืนยันภาพ " + pieces + " เหลือ " + std::to_string(foundation::numbers::round_half_even_int(seconds_left)) +
           " วิ";
}

std::string labels_of(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        if (!text.empty()) text += ", ";
        text += vision::event_entry(name).label;
    }
    return text;
}

}  // namespace

ordered_json ImageWait::to_json() const {
    ordered_json out = ordered_json::object();
    if (events) out["events"] = events->to_json();
    out["confirmed"] = confirmed;
    if (matched) out["matched"] = *matched;
    if (screenshot) out["screenshot"] = *screenshot;
    if (message) out["message"] = *message;
    return out;
}

ordered_json StorageInspection::to_json() const {
    return ordered_json{{"screenshot", screenshot},        {"storage_dialog", storage_dialog.to_json()},
                        {"events", events.to_json()},      {"input", input.to_json()},
                        {"game_guard", game_guard.to_json()}, {"frame", frame.to_json()}};
}

ImageWait wait_for_images(const GameWindow& window, const std::vector<std::string>& require,
                          const std::vector<std::string>& absent, double timeout_seconds,
                          const std::string& screenshot_name, const std::string& match) {
    const std::vector<std::string> names = distinct(require, absent);
    const double start = os::monotonic();
    ImageWait last;
    cv::Mat frame;
    while (os::monotonic() - start < timeout_seconds) {
        foundation::control::check_stop();
        frame = capture::grab_bgr(window);
        vision::EventScan scan = vision::scan_events(frame, names);
        const double left = std::max(0.0, timeout_seconds - (os::monotonic() - start));
        progress::line(countdown_line(scan, require, absent, left));

        std::vector<std::string> matched;
        for (const std::string& name : require)
            if (found_in(scan, name)) matched.push_back(name);
        const bool required = match == "any" ? !matched.empty() : matched.size() == require.size();
        const bool gone = std::none_of(absent.begin(), absent.end(), [&](const auto& n) { return found_in(scan, n); });

        last = ImageWait{};
        last.events = std::move(scan);
        last.confirmed = required && gone;
        last.matched = std::move(matched);
        if (last.confirmed) {
            last.screenshot = foundation::files::to_utf8(capture::save_screenshot(frame, screenshot_name));
            progress::line("ยืนยันภาพแล้ว: " + labels_of(*last.matched));
            return last;
        }
        os::sleep(0.12);
    }
    if (!frame.empty()) last.screenshot = foundation::files::to_utf8(capture::save_screenshot(frame, screenshot_name));
    last.confirmed = false;
    last.message = kImagesIncomplete;
    return last;
}

StorageInspection inspect_storage(const GameWindow& window, const std::string& name) {
    return _inspect_storage_for(window, name, {"storage_select", "kafra_notice", "kafra_storage", "inventory"}, true);
}

StorageInspection _inspect_storage_for(const GameWindow& window, const std::string& name,
                                       const std::vector<std::string>& names, bool guard_report) {
    const cv::Mat frame = capture::grab_bgr(window);
    StorageInspection inspection;
    inspection.screenshot = foundation::files::to_utf8(capture::save_screenshot(frame, name));
    if (!names.empty()) inspection.events = vision::scan_events(frame, names);
    if (contains(names, "storage_select")) inspection.storage_dialog = inspection.events.at("storage_select");
    inspection.input = input::backend_status();
    if (guard_report) inspection.game_guard = foundation::gameguard::detect_game_guard();
    inspection.frame = vision::describe_frame(frame);
    return inspection;
}

bool _storage_is_real(const std::optional<vision::Hit>& hit) {
    return hit && hit->found && hit->box && hit->box->x >= 300;
}

std::optional<std::string> _storage_signal(const std::optional<vision::EventScan>& events) {
    if (!events) return std::nullopt;
    if (found_in(*events, "storage_select")) return "storage_select";
    if (found_in(*events, "kafra_notice")) return "kafra_notice";
    if (const vision::Hit* storage = find_hit(*events, "kafra_storage"); storage && _storage_is_real(*storage))
        return "kafra_storage";
    return std::nullopt;
}

bool storage_is_open(const GameWindow& window) {
    // The storage's title may lie under the inventory: the window is looked for as the
    // identification finds it (its title, a weak title, or its white panel), and where it was
    // found before, since the stacks the visit stores may fill the rows its panel is read from.
    const auto shows = [&window] {
        const cv::Mat frame = capture::grab_bgr(window);
        return _storage_is_real(sight_storage(window, frame)) || storage_still_stands(window, frame);
    };
    if (shows()) return true;
    os::sleep(foundation::lag::scale(0.5));
    return shows();
}

std::optional<cv::Mat> until_gone(const GameWindow& window, double acted_at,
                                  const std::function<bool(const cv::Mat&)>& shows) {
    constexpr double kLookAgain = 0.2;
    const double bound = foundation::lag::scale(foundation::config::TOGGLE_CONFIRM_WAIT.get());
    for (;;) {
        cv::Mat frame = capture::grab_bgr(window);
        if (!shows(frame)) return std::nullopt;
        if (os::monotonic() - acted_at >= bound) return frame;
        foundation::control::check_stop();
        os::sleep(kLookAgain);
    }
}

}  // namespace flows::actions
