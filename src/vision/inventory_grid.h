// The inventory's item grid: cell placement, the occupancy test and single-cell crops.
#pragma once

#include <optional>
#include <vector>

#include <opencv2/core.hpp>

#include "vision/records.h"

namespace vision {

struct Slot {
    int row = 0;
    int col = 0;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    std::optional<bool> occupied;  // only in the records of inventory_slots
    int cx = 0;
    int cy = 0;

    ordered_json to_json() const;
};

// The store-grid cell at (row, col), counted from the grown title bar; `bar` saves growing it again.
Slot store_grid_slot(const cv::Mat& frame, const Box& title_box, int row, int col,
                     const std::optional<Box>& bar = std::nullopt);
Slot store_first_slot(const cv::Mat& frame, const Box& title_box);
// The first store-grid cell, row by row, that holds an item.
std::optional<Slot> find_first_occupied_store_slot(const cv::Mat& frame, const Box& title_box);
// How many store-grid cells hold an item.
int inventory_grid_occupied(const cv::Mat& frame, const Box& title_box);
bool store_slot_has_item(const cv::Mat& frame, const Box& title_box, int row = 0, int col = 0);

// Every cell of the grid counted from the title box, with "occupied"; none below the footer line.
std::vector<Slot> inventory_slots(const cv::Mat& frame, const Box& title_box);

// A tile holds an item when its samples spread (deviation above 40, or above the share of it that
// a tint mixed into the window left: `kept`) or it is coloured (saturation above 12).
bool slot_has_item(const cv::Mat& tile, double kept = 1.0);
// The slot's pixels, copied, cut to the frame.
cv::Mat crop_slot(const cv::Mat& frame, const Slot& slot);
// Two tiles differ: either empty, other dimensions, or a mean difference of at least min_diff.
bool slot_changed(const cv::Mat& before, const cv::Mat& after, double min_diff = 7.0);

}  // namespace vision
