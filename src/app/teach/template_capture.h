// Teaching the recognition this machine's look: pictures of the storage and bag windows, the
// weight strip and a game notice's confirm button, cut from a live frame into the user templates.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <opencv2/core.hpp>

#include "foundation/game_window.h"
#include "vision/records.h"

namespace app::teach {

using foundation::window::GameWindow;

// What a capture saved. The weight capture fills only success, saved, missing, folder, message.
struct template_capture_result {
    bool success = false;
    std::vector<std::string> saved;    // part names, in the order of the parts
    std::vector<std::string> missing;  // the titles (or the button) not saved
    std::optional<std::string> preview;  // the whole frame's file, when written
    std::string folder;                // the user templates folder
    std::string message;
    std::optional<vision::Box> storage;    // the storage title's box as found, found or not
    std::optional<vision::Box> inventory;  // the bag title's box, also when it was refused
};

// With the storage and the bag open: the frame passed in, else one grabbed from the window;
// std::invalid_argument "ไม่มีจอเกม" with neither. Errors of the grab and of the folder pass on.
template_capture_result capture_machine_templates(const std::optional<GameWindow>& window = std::nullopt,
                                                  const std::optional<cv::Mat>& frame = std::nullopt);

// With the over-weight notice open: its confirm button; when saved and a window is given, the
// notice is then confirmed in the game (an error of that click passes on).
template_capture_result capture_weight_notice(const std::optional<GameWindow>& window = std::nullopt,
                                              const std::optional<cv::Mat>& frame = std::nullopt);

}  // namespace app::teach
