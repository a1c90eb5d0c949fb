// Whether the game's chat is open and may swallow a hotkey.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <opencv2/core.hpp>

#include "vision/records.h"

namespace vision {

struct ChatReading {
    std::string state = "closed";  // "open" or "closed"
    Hit log;
    bool focused = false;
    Hit open_button;
    Hit closed_button;
    bool ready_for_hotkey = true;

    ordered_json to_json() const;
};

// The box's centre lies in the lower-left part of the frame where the chat buttons sit.
bool _in_chat_zone(const std::optional<Box>& box, const cv::Mat& frame);

// One chat button ("chat_open" or "chat_closed"), searched with the storage, inventory,
// selection dialog and Kafra notice blacked out where found (a window is searched only when it may
// stand where its blackout meets the buttons' area); outside the chat zone it is "outside-chat".
Hit find_chat_toggle(const cv::Mat& frame, std::string_view name);

ChatReading inspect_chat(const cv::Mat& frame);

}  // namespace vision
