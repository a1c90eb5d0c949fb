// Presses of a hotbar item early in a visit: its hotkey a set number of times (0 to 50), each
// followed by a random pause.
#pragma once

#include <optional>
#include <string>

#include "flows/focus.h"

namespace flows::actions {

// `key` none or empty: USE_ITEM_KEY; `times` none: USE_ITEM_TIMES. The presses sent.
int use_hotbar_item(const GameWindow& window, const std::optional<std::string>& key = std::nullopt,
                    std::optional<int> times = std::nullopt);

}  // namespace flows::actions
