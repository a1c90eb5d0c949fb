// The storage-selection dialog answered by mouse: storage 1, then its confirm button, in one input
// call, and a look whether the dialog gave way to the Kafra notice or the storage window.
#pragma once

#include <string>
#include <vector>

#include "flows/image_waits.h"
#include "vision/dialog_points.h"

namespace flows::actions {

// The look taken after the click, with the click and the wait's hits.
struct StorageOptionClick {
    StorageInspection inspection;  // its `events` are the wait's hits when the wait gave any
    bool clicked = true;
    input::BackendName click_mode;
    vision::NamedPoints targets;             // option1, option2, confirm, cancel in client pixels
    std::vector<ScreenPoint> screen_points;  // option1, then confirm
    std::string annotated;                   // "storage_targets.png", marked before the click
    bool opened = false;

    ordered_json to_json() const;
    // The four keys a visit's attempt record copies.
    void add_click_keys(ordered_json& out) const;
};

StorageOptionClick _click_storage_option(const GameWindow& window, const vision::Box& select_box);

}  // namespace flows::actions
