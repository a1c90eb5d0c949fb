// The store loop: with the storage and the inventory open side by side, the ticked inventory tabs
// are switched to one by one and their items clicked into the storage with bursts of Alt and right
// clicks on one cell, never on the storage window's title; the freed cells are counted.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <opencv2/core.hpp>

#include "flows/focus.h"

namespace flows::actions {

// One tab's record; "no-tabs" alone has no tab. The accounted form carries the last cell clicked
// as [column, row], the clicks made and the cells freed.
struct StoreDetail {
    std::optional<int> tab;  // 1-based
    std::string result;      // "unchecked", "tab-not-switched", "switch", "empty", "stored", "fail", "no-tabs"
    std::optional<std::array<int, 2>> slot;
    std::optional<int> clicks;
    std::optional<int> stored;

    ordered_json to_json() const;
};

struct StoreReport {
    int stored = 0;   // cells freed over the accounted tabs
    int skipped = 0;  // tabs unticked, not switched, empty, or still holding items
    bool success = true;
    std::optional<std::string> annotated;            // absent with details in the early failure
    std::optional<std::vector<StoreDetail>> details;
    std::string message;
    std::optional<bool> storage_lost;                // present only when the storage was lost

    ordered_json to_json() const;
};

StoreReport store_inventory_items(const GameWindow& window);

// Writes the annotated frame as "inventory_store.png"; the report of a pass that got past its start.
StoreReport _store_result(const cv::Mat& annotated, int stored, int skipped_tabs, std::vector<StoreDetail> details);

// The next cell of the store grid in row order, none after the last.
std::optional<std::pair<int, int>> _next_store_cell(int row, int col);

}  // namespace flows::actions
