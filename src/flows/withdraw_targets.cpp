// The withdraw's rows, amounts and layout.
#include "flows/withdraw_targets.h"

#include <algorithm>

#include <opencv2/imgproc.hpp>

#include "flows/inventory_window.h"
#include "flows/line_values.h"
#include "foundation/capture.h"
#include "foundation/config.h"
#include "foundation/file_io.h"
#include "foundation/paths.h"
#include "foundation/progress.h"
#include "vision/events.h"
#include "vision/window_identification.h"

namespace flows::actions {

namespace cfg = foundation::config;
namespace progress = foundation::progress;

namespace {

constexpr int kMostAmount = 30000;

// A raw match of score 0.7 or more stands in for a title the detectors missed, gates or not.
void raw_fallback(vision::Hit& hit, const cv::Mat& frame, const char* event) {
    if (_hit_usable(hit)) return;
    vision::Hit raw = vision::find_event(frame, event);
    if (!raw.box || raw.score < 0.7) return;
    raw.found = true;
    hit = raw;
}

// The layout read from `frame` with both windows' titles found.
WithdrawLayout layout_of(const GameWindow& window, const cv::Mat& frame, vision::Hit storage, vision::Hit inventory) {
    const ScreenPoint dest = _inventory_drop_target(window, *inventory.box);
    if (const auto user = foundation::paths::find_user_template("kafra_storage_title.png"))
        progress::line("ใช้รูปคลังจากเตรียมเครื่องที่ " + foundation::files::to_utf8(*user));
    else
        progress::line("ยังไม่เจอรูปเตรียมเครื่อง จะใช้รูปในชุดโปรแกรม คลิกช่องอาจเพี้ยน ให้กดเตรียมเครื่องบนเครื่องนี้");
    std::vector<vision::RowPoint> rows =
        vision::storage_row_points(frame, *storage.box, cfg::STORAGE_WITHDRAW_SLOT_COUNT.get());
    progress::line("จะลากจากคลังที่ " + format_box(storage.box) + " ไปกระเป๋า " + format_box(inventory.box) +
                   " dest=" + show(dest));
    return WithdrawLayout{frame, std::move(storage), std::move(inventory), dest, std::move(rows)};
}

}  // namespace

std::vector<int> _selected_storage_slots() {
    const int limit = cfg::STORAGE_WITHDRAW_SLOT_COUNT.get();
    std::vector<int> rows;
    for (const int row : *cfg::STORAGE_WITHDRAW_SLOTS.get())
        if (row >= 0 && row < limit && std::find(rows.begin(), rows.end(), row) == rows.end()) rows.push_back(row);
    return rows;
}

int _slot_withdraw_amount(int row_index) {
    const auto amounts = cfg::STORAGE_WITHDRAW_AMOUNTS.get();
    const auto entry = amounts->find(row_index);
    const int value = entry != amounts->end() ? entry->second : std::max(1, cfg::STORAGE_WITHDRAW_AMOUNT.get());
    return std::clamp(value, 1, kMostAmount);
}

bool _hit_usable(const std::optional<vision::Hit>& hit) { return hit && hit->found && hit->box; }

std::optional<WithdrawLayout> _withdraw_layout(const GameWindow& window) {
    const cv::Mat frame = foundation::capture::grab_bgr(window);
    vision::Hit storage = vision::find_kafra_storage(frame);
    vision::Hit inventory = vision::find_withdraw_inventory(frame);
    raw_fallback(storage, frame, "kafra_storage");
    raw_fallback(inventory, frame, "inventory");
    if (!_hit_usable(storage) || !_hit_usable(inventory)) {
        progress::line("ไม่เจอคลังหรือกระเป๋าจากรูปคลัง=" + show(storage.score) + " box=" + format_box(storage.box) +
                       " กระเป๋า=" + show(inventory.score) + " box=" + format_box(inventory.box));
        return std::nullopt;
    }
    return layout_of(window, frame, std::move(storage), std::move(inventory));
}

std::optional<WithdrawLayout> _withdraw_layout_over(const GameWindow& window, const vision::Hit& inventory) {
    const cv::Mat frame = foundation::capture::grab_bgr(window);
    vision::Hit storage = vision::find_kafra_storage(frame);
    raw_fallback(storage, frame, "kafra_storage");
    if (!_hit_usable(storage)) {
        progress::line("ไม่เจอคลังจากรูปคลัง=" + show(storage.score) + " box=" + format_box(storage.box));
        return std::nullopt;
    }
    return layout_of(window, frame, std::move(storage), inventory);
}

ScreenPoint _inventory_drop_target(const GameWindow& window, const vision::Box& title) {
    return _client_to_screen(window, title.x + 102, title.y + 108);
}

void _mark_withdraw_targets(const GameWindow& window, const WithdrawLayout& layout, const std::vector<int>& selected) {
    cv::Mat marked = layout.frame.clone();
    for (const vision::RowPoint& row : layout.rows) {
        const bool ticked = std::find(selected.begin(), selected.end(), row.index) != selected.end();
        cv::circle(marked, {row.cx, row.cy}, 7, ticked ? cv::Scalar(0, 0, 255) : cv::Scalar(80, 80, 80), 2);
    }
    const ClientRect client = window.client_rect_on_screen();
    cv::circle(marked, {layout.dest.x - client.left, layout.dest.y - client.top}, 7, {0, 200, 0}, 2);
    foundation::capture::save_screenshot(marked, "storage_withdraw_targets.png");
}

}  // namespace flows::actions
