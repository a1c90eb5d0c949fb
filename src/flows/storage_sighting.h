// Where each game window's storage was last seen open: its own close button, which stays in view
// when the inventory lies over its title and the visit's stacks fill the list that its white-panel
// look is read from.
#pragma once

#include <opencv2/core.hpp>

#include "flows/focus.h"
#include "vision/records.h"

namespace flows::actions {

// The storage as the identification finds it on `frame`. When it counts as real and its close
// button shows, the button is remembered where it stands.
vision::Hit sight_storage(const GameWindow& window, const cv::Mat& frame);

// The close button of the storage last sighted still shows where it stood.
bool storage_still_stands(const GameWindow& window, const cv::Mat& frame);

// The storage's close was asked: where it stood is no longer evidence that it is open.
void forget_storage(const GameWindow& window);

namespace detail {
// Forgets every window's storage, so that one test's sighting does not reach the next.
void forget_storages();
}  // namespace detail

}  // namespace flows::actions
