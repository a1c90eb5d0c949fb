// What the withdraw takes and where: the ticked storage rows and their amounts, read at the
// moment of use, and from one fresh frame the storage rows' points and the inventory drop point,
// drawn on a diagnostic picture.
#pragma once

#include <optional>
#include <vector>

#include <opencv2/core.hpp>

#include "flows/focus.h"
#include "vision/storage_rows.h"

namespace flows::actions {

// Where rows are dragged from and dropped, all read from `frame`.
struct WithdrawLayout {
    cv::Mat frame;
    vision::Hit storage;    // found, with a box
    vision::Hit inventory;  // found, with a box
    ScreenPoint dest;
    std::vector<vision::RowPoint> rows;
};

// The ticked rows, 0-based, below the configured row count, each once, in the configured order.
std::vector<int> _selected_storage_slots();
// The row's amount, else the configured default, within 1 and 30000.
int _slot_withdraw_amount(int row_index);
bool _hit_usable(const std::optional<vision::Hit>& hit);
// None when the storage title or the inventory title is missing on the frame.
std::optional<WithdrawLayout> _withdraw_layout(const GameWindow& window);
// The same with the inventory where it was last seen: a window raised over it may hide its title.
// None when the storage title is missing.
std::optional<WithdrawLayout> _withdraw_layout_over(const GameWindow& window, const vision::Hit& inventory);
// 102 px right of and 108 px below the inventory title's corner, on the screen.
ScreenPoint _inventory_drop_target(const GameWindow& window, const vision::Box& title);
// "storage_withdraw_targets.png": ticked rows red, the others grey, the drop point green.
void _mark_withdraw_targets(const GameWindow& window, const WithdrawLayout& layout, const std::vector<int>& selected);

}  // namespace flows::actions
