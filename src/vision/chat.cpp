// The chat reading: log, focused input and the two chat buttons.
#include "vision/chat.h"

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

Hit find_chat_toggle(const cv::Mat& frame, std::string_view name) {
    const cv::Mat image = as_bgr(frame);
    // Window titles and dialogs can hold shapes like the chat buttons: hide them first.
    cv::Mat masked = image.clone();
    for (const char* window : {"kafra_storage", "inventory", "storage_select", "kafra_notice"}) {
        const Hit hit = find_event(image, window);
        if (!hit.found || !hit.box) continue;
        const Box& b = *hit.box;
        const std::string_view tall(window);
        const int extent = (tall == "kafra_storage" || tall == "inventory") ? 270 : b.h;
        cut(masked, static_cast<long long>(b.x) - 6, static_cast<long long>(b.y) - 6,
            static_cast<long long>(b.x) + b.w + 6, static_cast<long long>(b.y) + extent + 6)
            .setTo(cv::Scalar::all(0));
    }
    const Hit hit = find_event(masked, name);
    if (hit.found && !_in_chat_zone(hit.box, image)) return hit.rejected("outside-chat");
    return hit;
}

ChatReading inspect_chat(const cv::Mat& frame) {
    ChatReading reading;
    reading.log = find_event(frame, "chat_log");
    const Hit focused = find_event(frame, "chat_focused");
    reading.open_button = find_chat_toggle(frame, "chat_open");
    reading.closed_button = find_chat_toggle(frame, "chat_closed");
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
