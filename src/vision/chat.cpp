// The chat reading: log, focused input and the two chat buttons.
#include "vision/chat.h"

#include <iterator>
#include <span>
#include <vector>

#include "vision/events.h"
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

// Window titles and dialogs can hold shapes like the chat buttons: the image with the windows
// found (the hits of kWindows, in order) blacked out.
cv::Mat without_windows(const cv::Mat& image, std::span<const Hit> windows) {
    cv::Mat masked = image.clone();
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const Hit& hit = windows[i];
        if (!hit.found || !hit.box) continue;
        const Box& b = *hit.box;
        const bool tall = kWindows[i] == "kafra_storage" || kWindows[i] == "inventory";
        const int extent = tall ? 270 : b.h;
        cut(masked, static_cast<long long>(b.x) - 6, static_cast<long long>(b.y) - 6,
            static_cast<long long>(b.x) + b.w + 6, static_cast<long long>(b.y) + extent + 6)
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
    const cv::Mat masked = without_windows(image, find_events(image, kWindows));
    return held_to_chat_zone(find_event(masked, name), image);
}

ChatReading inspect_chat(const cv::Mat& frame) {
    const cv::Mat image = as_bgr(frame);
    // The windows and the chat's own parts in one search, then both buttons on the masked image.
    std::vector<std::string_view> looks(std::begin(kWindows), std::end(kWindows));
    looks.insert(looks.end(), {"chat_log", "chat_focused"});
    const std::vector<Hit> seen = find_events(image, looks);
    const std::span windows = std::span(seen).first(std::size(kWindows));
    constexpr std::string_view kButtons[] = {"chat_open", "chat_closed"};
    const std::vector<Hit> buttons = find_events(without_windows(image, windows), kButtons);
    ChatReading reading;
    reading.log = seen[windows.size()];
    const Hit& focused = seen[windows.size() + 1];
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
