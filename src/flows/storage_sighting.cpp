// The storage's close button remembered per game window, and the look at where it stood.
#include "flows/storage_sighting.h"

#include <map>
#include <mutex>
#include <optional>

#include "flows/image_waits.h"
#include "vision/events.h"
#include "vision/title_bars.h"
#include "vision/window_identification.h"

namespace flows::actions {

namespace {

std::mutex sighting_lock;
std::map<os::Hwnd, vision::Box> close_buttons;

std::optional<vision::Box> remembered(os::Hwnd hwnd) {
    std::lock_guard lock(sighting_lock);
    const auto found = close_buttons.find(hwnd);
    if (found == close_buttons.end()) return std::nullopt;
    return found->second;
}

}  // namespace

vision::Hit sight_storage(const GameWindow& window, const cv::Mat& frame) {
    const vision::Hit storage = vision::find_kafra_storage(frame);
    if (!_storage_is_real(storage)) return storage;
    const vision::Hit button = vision::find_storage_close_button(frame, *storage.box);
    if (button.found && button.box) {
        std::lock_guard lock(sighting_lock);
        close_buttons[window.hwnd] = *button.box;
    }
    return storage;
}

bool storage_still_stands(const GameWindow& window, const cv::Mat& frame) {
    const std::optional<vision::Box> button = remembered(window.hwnd);
    return button && vision::find_event_in_box(frame, "kafra_notice_close", *button).found;
}

void forget_storage(const GameWindow& window) {
    std::lock_guard lock(sighting_lock);
    close_buttons.erase(window.hwnd);
}

namespace detail {

void forget_storages() {
    std::lock_guard lock(sighting_lock);
    close_buttons.clear();
}

}  // namespace detail

}  // namespace flows::actions
