// Inventory grid placement from the title bar or the title box, and the occupancy test.
#include "vision/inventory_grid.h"

#include "foundation/config.h"
#include "vision/kept_contrast.h"
#include "vision/pixels.h"
#include "vision/title_bars.h"

namespace vision {

namespace cfg = foundation::config;

namespace {

Slot make_slot(int row, int col, int x, int y, int cell) {
    Slot slot;
    slot.row = row;
    slot.col = col;
    slot.x = x;
    slot.y = y;
    slot.w = cell;
    slot.h = cell;
    slot.cx = x + floor_half(cell);
    slot.cy = y + floor_half(cell);
    return slot;
}

cv::Mat tile_of(const cv::Mat& image, const Slot& slot) {
    return cut(image, slot.x, slot.y, static_cast<long long>(slot.x) + slot.w, static_cast<long long>(slot.y) + slot.h);
}

Box store_bar(const cv::Mat& frame, const Box& title_box) { return expand_window_title(frame, title_box, 320); }

// The tint over the grid whose top-left cell is `first`: the cast of its commonest colour, the
// empty cells' own, which the game draws grey (a tinted window shows every empty cell coloured),
// and the share of the contrast it left, told by the window's title.
struct GridTint {
    cv::Scalar cast;  // none on the game's own grey
    double kept = 1.0;
};

GridTint grid_tint(const cv::Mat& image, const Box& title_box, const Slot& first) {
    const long long cell = cfg::INVENTORY_CELL.get();
    const cv::Vec3b surface = dominant_colour(cut(image, first.x, first.y, first.x + cell * cfg::INVENTORY_COLS.get(),
                                                  first.y + cell * cfg::INVENTORY_ROWS.get()));
    return GridTint{tint_cast(surface), kept_contrast(image, title_box, "inventory")};
}

// The cell read with the tint taken off: its cast, and the contrast it took from an item against
// its cell, which would leave a pale item reading empty.
bool holds_item(const cv::Mat& image, const Slot& slot, const GridTint& tint) {
    return slot_has_item(without_cast(tile_of(image, slot), tint.cast), tint.kept);
}

}  // namespace

ordered_json Slot::to_json() const {
    ordered_json out{{"row", row}, {"col", col}, {"x", x}, {"y", y}, {"w", w}, {"h", h}};
    if (occupied) out["occupied"] = *occupied;
    out["cx"] = cx;
    out["cy"] = cy;
    return out;
}

Slot store_grid_slot(const cv::Mat& frame, const Box& title_box, int row, int col, const std::optional<Box>& bar) {
    const Box grown = bar ? *bar : store_bar(frame, title_box);
    const int cell = cfg::INVENTORY_CELL.get();
    const auto [ox, oy] = cfg::INVENTORY_GRID_ORIGIN.get();
    return make_slot(row, col, grown.x + ox + col * cell, grown.y + oy + row * cell, cell);
}

Slot store_first_slot(const cv::Mat& frame, const Box& title_box) { return store_grid_slot(frame, title_box, 0, 0); }

std::optional<Slot> find_first_occupied_store_slot(const cv::Mat& frame, const Box& title_box) {
    const cv::Mat image = as_bgr(frame);
    const Box bar = store_bar(image, title_box);
    const GridTint tint = grid_tint(image, title_box, store_grid_slot(image, title_box, 0, 0, bar));
    const int rows = cfg::INVENTORY_ROWS.get();
    const int cols = cfg::INVENTORY_COLS.get();
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const Slot slot = store_grid_slot(image, title_box, row, col, bar);
            if (holds_item(image, slot, tint)) return slot;
        }
    }
    return std::nullopt;
}

int inventory_grid_occupied(const cv::Mat& frame, const Box& title_box) {
    const cv::Mat image = as_bgr(frame);
    const Slot first = store_first_slot(image, title_box);
    const GridTint tint = grid_tint(image, title_box, first);
    const int cell = cfg::INVENTORY_CELL.get();
    int count = 0;
    for (int row = 0; row < cfg::INVENTORY_ROWS.get(); ++row) {
        for (int col = 0; col < cfg::INVENTORY_COLS.get(); ++col) {
            const Slot slot = make_slot(row, col, first.x + col * cell, first.y + row * cell, cell);
            if (holds_item(image, slot, tint)) ++count;
        }
    }
    return count;
}

bool store_slot_has_item(const cv::Mat& frame, const Box& title_box, int row, int col) {
    const cv::Mat image = as_bgr(frame);
    const Box bar = store_bar(image, title_box);
    return holds_item(image, store_grid_slot(image, title_box, row, col, bar),
                      grid_tint(image, title_box, store_grid_slot(image, title_box, 0, 0, bar)));
}

std::vector<Slot> inventory_slots(const cv::Mat& frame, const Box& title_box) {
    const cv::Mat image = as_bgr(frame);
    const auto [ox, oy] = cfg::INVENTORY_GRID_OFFSET.get();
    const int cell = cfg::INVENTORY_CELL.get();
    const int footer = title_box.y + 150;
    const GridTint tint = grid_tint(image, title_box, make_slot(0, 0, title_box.x + ox, title_box.y + oy, cell));
    std::vector<Slot> slots;
    for (int row = 0; row < cfg::INVENTORY_ROWS.get(); ++row) {
        for (int col = 0; col < cfg::INVENTORY_COLS.get(); ++col) {
            Slot slot = make_slot(row, col, title_box.x + ox + col * cell, title_box.y + oy + row * cell, cell);
            // A cell reaching below the footer is the read-out line, never an item.
            slot.occupied = slot.y + cell <= footer && holds_item(image, slot, tint);
            slots.push_back(slot);
        }
    }
    return slots;
}

bool slot_has_item(const cv::Mat& tile, double kept) {
    const cv::Mat image = as_bgr(tile);
    if (image.empty() || image.rows < 8 || image.cols < 8) return false;
    if (sample_std(image) > 40 * kept) return true;
    return mean_saturation(image) > 12;
}

cv::Mat crop_slot(const cv::Mat& frame, const Slot& slot) { return tile_of(frame, slot).clone(); }

bool slot_changed(const cv::Mat& before, const cv::Mat& after, double min_diff) {
    if (before.empty() || after.empty() || !same_shape(before, after) || before.type() != after.type()) return true;
    return mean_abs_diff(before, after) >= min_diff;
}

}  // namespace vision
