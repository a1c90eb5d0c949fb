// The withdraw of the ticked storage rows: each row dragged onto the inventory, its amount typed
// into the quantity dialog and confirmed, and its arrival told by the weight read-out; up to three
// drags a row, and a game notice after a drag ends the whole withdraw unless the game still asks for
// the amount.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <opencv2/core.hpp>

#include "flows/focus.h"
#include "vision/progress_crops.h"
#include "vision/weight_digits.h"

namespace flows::actions {

// One of five forms: no row ticked ("skipped"), no layout (two messages), no row confirmed, or
// the confirmed rows with their total.
struct WithdrawReport {
    int taken = 0;                          // the amounts asked for by the confirmed rows
    std::optional<std::vector<int>> rows;   // 1-based, in the order they were confirmed
    bool success = false;
    std::optional<bool> skipped;
    std::string message;

    ordered_json to_json() const;
};

// How one row ended.
enum class RowOutcome {
    delivered,  // the weight check confirmed it
    failed,     // three attempts without confirmation, or a row the layout lacks
    notice,     // a game notice showed after the drag and was confirmed, no quantity dialog: no further row
};

// What the verification window after one drag saw last.
struct WeightCheck {
    bool ok = false;
    cv::Mat frame;
    vision::WeightReading weight;
    std::string reason;
};

WithdrawReport withdraw_storage_potions(const GameWindow& window);
RowOutcome _withdraw_one_row(const GameWindow& window, int row_index, int amount, const std::vector<int>& selected);
// 1.5 s of looks for a change of the weight or of a read-out that stayed in view; an inventory
// closed meanwhile is opened again for one more look; after them a confirmed dialog counts unless
// the same known weight still shows.
WeightCheck _wait_withdraw_weight_ok(const GameWindow& window, const vision::WeightReading& before_weight,
                                     const vision::ProgressCrops& before_progress, const vision::Box& inventory_box,
                                     bool confirmed);

}  // namespace flows::actions
