// The withdraw where the storage and the inventory overlap: a row under the inventory is made
// reachable by raising the storage first, and the drop lands on a part of the inventory that the
// storage (raised by the drag's own press at the latest) leaves in view.
#pragma once

#include <optional>
#include <string>

#include "flows/withdraw_targets.h"

namespace flows::actions {

// The row's point lies on the inventory window as the layout places it.
bool _row_under_inventory(const WithdrawLayout& layout, const vision::RowPoint& row);

// Raises the storage by a click on a part of it that shows and is neither a close control nor the
// inventory, waits for the game to answer (up to its lag-scaled time) and looks again: the fresh
// layout, the inventory kept where it was seen. None, with a line that says why, when no such part
// shows or the storage is no longer found.
std::optional<WithdrawLayout> _raise_storage_over_inventory(const GameWindow& window, const WithdrawLayout& layout,
                                                            int row_index);

// The layout's drop point, moved onto an inventory cell clear of the storage when the storage
// would cover it; none, with a line, when the storage covers every cell.
std::optional<ScreenPoint> _drop_point_in_view(const GameWindow& window, const WithdrawLayout& layout);

}  // namespace flows::actions
