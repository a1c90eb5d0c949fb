// Window extents, the storage's raise point and the inventory's drop point where the two overlap.
#include "vision/window_overlap.h"

#include <algorithm>
#include <vector>

#include "foundation/config.h"
#include "vision/inventory_grid.h"
#include "vision/pixels.h"
#include "vision/storage_rows.h"
#include "vision/title_bars.h"

namespace vision {

namespace cfg = foundation::config;

namespace {

constexpr int kInventoryWidth = 304;
constexpr int kInventoryHeight = 205;
constexpr int kTitleInset = 8;    // how far inside its window the storage title's template starts
constexpr int kClearance = 12;    // how far a click or a drop keeps from the other window's edge
constexpr int kCrossClear = 24;   // how far a raising click keeps left of the close cross
constexpr int kMarginX = 20;      // the storage list's left margin, left of the item pictures
constexpr int kListTop = 30;      // below the title bar

struct Span {
    int from;
    int to;  // inclusive
};

// The parts of `span` outside [cut_from, cut_to].
std::vector<Span> without(const Span& span, int cut_from, int cut_to) {
    std::vector<Span> parts;
    if (span.to < cut_from || span.from > cut_to) return {span};
    if (span.from < cut_from) parts.push_back({span.from, cut_from - 1});
    if (span.to > cut_to) parts.push_back({cut_to + 1, span.to});
    return parts;
}

bool within(int v, int from, int to) { return v >= from && v <= to; }

}  // namespace

Box inventory_window_box(const Box& title_box) {
    return Box{title_box.x, title_box.y, std::max(title_box.w, kInventoryWidth), kInventoryHeight};
}

Box storage_window_box(const cv::Mat& frame, const Box& title_box) {
    const Box bar = expand_window_title(frame, title_box, 360);
    const int left = std::min(bar.x, title_box.x - kTitleInset);
    const int right = std::max(title_box.x + title_box.w, bar.x + bar.w);
    return Box{left, title_box.y, right - left, storage_panel_box(frame, title_box).h};
}

std::optional<Point> storage_raise_point(const cv::Mat& frame, const Box& storage_title, const Box& inventory_window) {
    const int cut_left = inventory_window.x - kClearance;
    const int cut_right = inventory_window.x + inventory_window.w + kClearance;
    const int cut_top = inventory_window.y - kClearance;
    const int cut_bottom = inventory_window.y + inventory_window.h + kClearance;

    // The title bar, up to well before its close cross.
    const int bar_y = storage_title.y + std::max(7, floor_half(storage_title.h));
    const Span bar{storage_title.x + kClearance, title_close_point(storage_title, frame).x - kCrossClear};
    std::vector<Span> free = {bar};
    if (within(bar_y, cut_top, cut_bottom)) free = without(bar, cut_left, cut_right);
    const auto widest = std::max_element(free.begin(), free.end(), [](const Span& a, const Span& b) {
        return a.to - a.from < b.to - b.from;
    });
    if (widest != free.end() && widest->to - widest->from >= kClearance)
        return Point{widest->from + std::min(40, floor_half(widest->to - widest->from)), bar_y};

    // The list's left margin, just below or above the inventory.
    const int margin_x = storage_title.x + kMarginX;
    const Span list{storage_title.y + kListTop, storage_title.y + storage_panel_box(frame, storage_title).h - kListTop};
    if (!within(margin_x, cut_left, cut_right)) return Point{margin_x, list.from};
    for (const int y : {cut_bottom + kClearance, cut_top - kClearance})
        if (within(y, list.from, list.to)) return Point{margin_x, y};
    return std::nullopt;
}

std::optional<Point> drop_point_in_view(const Box& inventory_title, const Box& storage_window, const Point& dest) {
    const Box clear{storage_window.x - kClearance, storage_window.y - kClearance, storage_window.w + 2 * kClearance,
                    storage_window.h + 2 * kClearance};
    const auto covered = [&](int x, int y) {
        return within(x, clear.x, clear.x + clear.w) && within(y, clear.y, clear.y + clear.h);
    };
    if (!covered(dest.x, dest.y)) return dest;
    std::optional<Point> best;
    long long best_distance = 0;
    for (int row = 0; row < cfg::INVENTORY_ROWS.get(); ++row) {
        for (int col = 0; col < cfg::INVENTORY_COLS.get(); ++col) {
            const Slot cell = store_grid_slot(cv::Mat(), inventory_title, row, col, inventory_title);
            if (covered(cell.cx, cell.cy)) continue;
            const long long dx = cell.cx - dest.x;
            const long long dy = cell.cy - dest.y;
            if (!best || dx * dx + dy * dy < best_distance) {
                best = Point{cell.cx, cell.cy};
                best_distance = dx * dx + dy * dy;
            }
        }
    }
    return best;
}

}  // namespace vision
