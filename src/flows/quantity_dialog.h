// The game's quantity dialog after a storage row was dropped on the inventory: waiting for it,
// typing the amount, confirming it by its button (one Enter as the fallback), and whether it went.
#pragma once

#include <optional>

#include "flows/focus.h"

namespace flows::actions {

// The confirm button's hit as soon as a look finds it with a box; after the time-out the last
// look's hit when it was found (box or not), else none.
std::optional<vision::Hit> _wait_quantity_button(const GameWindow& window, double timeout = 3.5);

// True when the dialog is no longer seen after the amount was typed and confirmed.
bool _fill_quantity_and_confirm(const GameWindow& window, int amount);

}  // namespace flows::actions
