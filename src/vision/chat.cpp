// The chat reading: log, focused input and the two chat buttons.
#include "vision/chat.h"

#include <span>
#include <vector>

#include "vision/blackout_reach.h"
#include "vision/events.h"
#include "vision/matcher.h"
#include "vision/pixels.h"

namespace vision {

ordered_json ChatReading::to_json() const {
    return ordered_json{{"state", state},
                        {"log", log.to_json()},
                        {"focused", focused},
                        {"open_button", open_button.to_json()},
                        {"closed_button", closed_button.to_json()},
                        {"ready_for_hotkey", ready_for_hotkey}};
}

bool _in_chat_zone(const std::optional<Box>& box, const cv::Mat& frame) {
    if (!box) return false;
    const double cx = box->x + floor_half(box->w);
    const double cy = box->y + floor_half(box->h);
    return cx < 0.42 * frame.cols && cy > 0.7 * frame.rows;
}

namespace {

constexpr std::string_view kWindows[] = {"kafra_storage", "inventory", "storage_select", "kafra_notice"};
constexpr std::string_view kButtons[] = {"chat_open", "chat_closed"};

// How far a found window is blacked out: the storage and the inventory down past their panels.
Blackout blackout_of(std::string_view window) {
    const bool tall = window == "kafra_storage" || window == "inventory";
    return {6, tall ? std::optional(270) : std::nullopt};
}

// The part of the image the chat buttons are searched in.
cv::Rect button_area(const cv::Mat& image) {
    cv::Rect area;
    for (const std::string_view button : kButtons)
        area |= region_rect(event_entry(button).region, image.cols, image.rows);
    return area;
}

// Window titles and dialogs can hold shapes like the chat buttons, so the button search runs with
// the windows blacked out. Only a window that may be found where its blackout meets the buttons'
// area changes what that search sees; the others need no search.
std::vector<std::string_view> windows_near_buttons(const cv::Mat& image) {
    std::vector<std::string_view> near;
    const cv::Rect buttons = button_area(image);
    for (const std::string_view window : kWindows)
        if (may_black_out(image, event_entry(window), buttons, blackout_of(window))) near.push_back(window);
    return near;
}

// The image with the windows found (`hits`, one per name of `windows`) blacked out.
cv::Mat without_windows(const cv::Mat& image, std::span<const std::string_view> windows, std::span<const Hit> hits) {
    cv::Mat masked = image.clone();
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const Hit& hit = hits[i];
        if (!hit.found || !hit.box) continue;
        const Box& b = *hit.box;
        const Blackout blackout = blackout_of(windows[i]);
        const int extent = blackout.extent.value_or(b.h);
        cut(masked, static_cast<long long>(b.x) - blackout.pad, static_cast<long long>(b.y) - blackout.pad,
            static_cast<long long>(b.x) + b.w + blackout.pad, static_cast<long long>(b.y) + extent + blackout.pad)
            .setTo(cv::Scalar::all(0));
    }
    return masked;
}

Hit held_to_chat_zone(const Hit& hit, const cv::Mat& image) {
    if (hit.found && !_in_chat_zone(hit.box, image)) return hit.rejected("outside-chat");
    return hit;
}

}  // namespace

Hit find_chat_toggle(const cv::Mat& frame, std::string_view name) {
    const cv::Mat image = as_bgr(frame);
    const std::vector<std::string_view> windows = windows_near_buttons(image);
    const cv::Mat masked = without_windows(image, windows, find_events(image, windows));
    return held_to_chat_zone(find_event(masked, name), image);
}

ChatReading inspect_chat(const cv::Mat& frame) {
    const cv::Mat image = as_bgr(frame);
    // The windows and the chat's own parts in one search, then both buttons on the masked image.
    std::vector<std::string_view> looks = windows_near_buttons(image);
    const std::size_t windows = looks.size();
    looks.insert(looks.end(), {"chat_log", "chat_focused"});
    const std::vector<Hit> seen = find_events(image, looks);
    const std::vector<Hit> buttons = find_events(
        without_windows(image, std::span(looks).first(windows), std::span(seen).first(windows)), kButtons);
    ChatReading reading;
    reading.log = seen[windows];
    const Hit& focused = seen[windows + 1];
    reading.open_button = held_to_chat_zone(buttons[0], image);
    reading.closed_button = held_to_chat_zone(buttons[1], image);
    if (reading.closed_button.found && !reading.log.found)
        reading.state = "closed";
    else if (reading.log.found || reading.open_button.found)
        reading.state = "open";
    else
        reading.state = "closed";
    reading.focused = focused.found;
    reading.ready_for_hotkey = reading.state == "closed";
    return reading;
}

}  // namespace vision
