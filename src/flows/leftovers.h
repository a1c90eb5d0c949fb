// Closing what a storage visit may find left open: game notices, the storage window, the Kafra
// notice, the storage-selection dialog and the inventory, one per pass on a fresh frame.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <opencv2/core.hpp>

#include "flows/focus.h"

namespace flows::actions {

// Whether each window still shows on the final frame.
struct LeftoverFlags {
    bool kafra_notice = false;
    bool storage_select = false;
    bool inventory = false;
    bool kafra_storage = false;

    ordered_json to_json() const;
};

struct LeftoverReport {
    std::vector<std::string> closed;  // one name per pass that acted, in order
    LeftoverFlags leftover;

    // Nothing of `leftover` shows, whatever the passes closed; a game notice does not count.
    bool clean() const;
    ordered_json to_json() const;
};

inline constexpr const char* kLeftoverReason = "ปิดหน้าต่างที่ค้างอยู่ก่อนเริ่มโฟลว์";

// One window acted on per pass; each click's answer is awaited (the lag-scaled toggle time at
// most) before the next look, and the inventory and the storage are seen as the visit sees them.
LeftoverReport close_leftover_ui(const GameWindow& window, int rounds = 8, const std::string& reason = kLeftoverReason,
                                 const std::string& screenshot_name = "cleared_ui.png",
                                 bool allow_inventory_hotkey = false);

// The storage's close button, then its title's X when it still shows once the game has had time
// to answer; back when it went or that time has passed again.
void _close_storage_window(const GameWindow& window, const cv::Mat& frame, const vision::Hit& storage);
// The Kafra notice's close button; back when it went or the game has had time to answer.
void _close_notice_window(const GameWindow& window, const cv::Mat& frame, const vision::Hit& notice);

// The close button in the lower right of the notice, accepted at most 24 px below its bottom
// edge, else the notice's fixed close point; with the button's hit.
std::pair<vision::Point, vision::Hit> _kafra_notice_close_target(const cv::Mat& frame, const vision::Box& notice_box);

}  // namespace flows::actions
