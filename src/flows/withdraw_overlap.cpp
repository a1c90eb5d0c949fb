// Raising the storage over the inventory for a covered row, and a drop point the storage leaves in view.
#include "flows/withdraw_overlap.h"

#include "flows/image_waits.h"
#include "flows/inventory_window.h"
#include "flows/line_values.h"
#include "foundation/progress.h"
#include "input/primitives.h"
#include "os/clock.h"
#include "vision/inventory_grid.h"
#include "vision/pixels.h"
#include "vision/window_identification.h"
#include "vision/window_overlap.h"

namespace flows::actions {

namespace progress = foundation::progress;

namespace {

vision::Box inventory_window(const WithdrawLayout& layout) { return vision::inventory_window_box(*layout.inventory.box); }

// Where the two windows overlap on the layout's frame; empty when they do not.
cv::Rect overlap_of(const WithdrawLayout& layout) {
    const vision::Box a = inventory_window(layout);
    const vision::Box b = vision::storage_window_box(layout.frame, *layout.storage.box);
    const cv::Rect frame_rect{0, 0, layout.frame.cols, layout.frame.rows};
    return cv::Rect{a.x, a.y, a.w, a.h} & cv::Rect{b.x, b.y, b.w, b.h} & frame_rect;
}

}  // namespace

bool _row_under_inventory(const WithdrawLayout& layout, const vision::RowPoint& row) {
    return vision::boxes_overlap(row.box, inventory_window(layout), 0);
}

std::optional<WithdrawLayout> _raise_storage_over_inventory(const GameWindow& window, const WithdrawLayout& layout,
                                                            int row_index) {
    const std::string n = std::to_string(row_index + 1);
    const std::optional<vision::Point> raise =
        vision::storage_raise_point(layout.frame, *layout.storage.box, inventory_window(layout));
    if (!raise) {
        progress::line("ช่องคลังที่ " + n + " อยู่ใต้กระเป๋า และไม่เหลือส่วนของคลังให้คลิกโดยไม่โดนกระเป๋า จะไม่ลากช่องนี้");
        return std::nullopt;
    }
    const ScreenPoint point = _client_to_screen(window, raise->x, raise->y);
    progress::line("ช่องคลังที่ " + n + " อยู่ใต้กระเป๋า จะคลิกคลังที่ " + show(point) + " ให้อยู่หน้าสุดก่อน");
    // The windows' overlap shows the inventory until the game answers the click.
    const cv::Rect overlap = overlap_of(layout);
    const cv::Mat before = layout.frame(overlap).clone();
    const double clicked_at = os::monotonic();
    input::click_screen(point.x, point.y);
    const bool answered = !until_gone(window, clicked_at, [&](const cv::Mat& frame) {
        return !vision::slot_changed(before, vision::cut(frame, overlap.x, overlap.y, overlap.br().x, overlap.br().y));
    });
    if (!answered) progress::line("คลังยังดูเหมือนเดิมหลังคลิก อาจอยู่หน้าสุดอยู่แล้ว จะดูตำแหน่งใหม่");
    return _withdraw_layout_over(window, layout.inventory);
}

std::optional<ScreenPoint> _drop_point_in_view(const GameWindow& window, const WithdrawLayout& layout) {
    const vision::Box storage = vision::storage_window_box(layout.frame, *layout.storage.box);
    const ClientRect client = window.client_rect_on_screen();
    const vision::Point dest{layout.dest.x - client.left, layout.dest.y - client.top};
    const std::optional<vision::Point> drop = vision::drop_point_in_view(*layout.inventory.box, storage, dest);
    if (!drop) {
        progress::line("ที่วางในกระเป๋าอยู่ใต้คลังทั้งหมด ไม่มีที่ให้วางของ");
        return std::nullopt;
    }
    if (*drop == dest) return layout.dest;
    const ScreenPoint moved = _client_to_screen(window, drop->x, drop->y);
    progress::line("ที่วาง " + show(layout.dest) + " อยู่ใต้คลัง จะวางที่ช่องกระเป๋า " + show(moved) + " แทน");
    return moved;
}

}  // namespace flows::actions
