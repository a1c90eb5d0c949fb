// The inventory window: whether it is open, opening it with Alt+E (never right after a look that
// saw it open), reading its title and occupied cells from a fresh frame without ever taking the
// storage window's title for it, and client points turned into screen points.
#pragma once

#include <optional>
#include <string>

#include <opencv2/core.hpp>

#include "flows/chat.h"
#include "vision/events.h"

namespace flows::actions {

inline constexpr const char* kInventoryOpened = "ยืนยันภาพ Inventory แล้ว";

// What open_inventory did and saw.
struct InventoryOpening {
    bool success = false;
    std::optional<std::string> pressed_key;   // "alt+e" once this call pressed it
    bool image_confirmed = false;
    std::optional<PreparedChat> chat;         // the last chat preparation of this call
    std::optional<vision::EventScan> events;  // none only when a failed call's waits saw no frame
    std::string screenshot;
    std::string message;

    ordered_json to_json() const;
};

// The inventory as one frame shows it, under a title that passed the storage-title test.
struct InventoryState {
    cv::Mat frame;
    vision::Box title;
    int occupied = 0;  // occupied cells of the store grid
};

// One fresh frame: the inventory title found left of x 220.
bool inventory_is_open(const GameWindow& window);
// At most three Alt+E presses, each after a fresh look that saw the inventory closed.
InventoryOpening open_inventory(const GameWindow& window);

vision::Hit _inventory_hit(const GameWindow& window);
// The inventory's open test on a hit of find_withdraw_inventory: found, with a box left of x 220.
bool _inventory_shows(const vision::Hit& hit);
std::optional<vision::Box> _kafra_box(const cv::Mat& frame);
// The title, else the fallback, whichever is not taken for the frame's storage title.
std::optional<vision::Box> _keep_inventory_title(const cv::Mat& frame, const std::optional<vision::Box>& title,
                                                 const std::optional<vision::Box>& fallback = std::nullopt);
// Up to three frames for a title of their own; the fallback title only tested on the last.
std::optional<InventoryState> _inventory_state(const GameWindow& window,
                                               const std::optional<vision::Box>& fallback_title = std::nullopt);
InventoryState _state_from_title(const cv::Mat& frame, const vision::Box& title);
// The state, else the raw title of an inventory that reads open, else a reopened inventory's state.
std::optional<InventoryState> _recover_inventory(const GameWindow& window);

// The client point on the screen, from the client area where it stands now.
ScreenPoint _client_to_screen(const GameWindow& window, int x, int y);

}  // namespace flows::actions
