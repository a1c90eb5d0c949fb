// Withdrawing storage rows into the inventory, with fixed waits.
#include "flows/withdraw.h"

#include <algorithm>

#include "flows/inventory_window.h"
#include "flows/line_values.h"
#include "flows/notices.h"
#include "flows/quantity_dialog.h"
#include "flows/withdraw_overlap.h"
#include "flows/withdraw_targets.h"
#include "foundation/capture.h"
#include "foundation/control.h"
#include "foundation/progress.h"
#include "foundation/rng.h"
#include "input/drag.h"
#include "input/primitives.h"
#include "input/recovery.h"
#include "os/clock.h"
#include "vision/events.h"
#include "vision/quantity_button.h"
#include "vision/weight_change.h"

namespace flows::actions {

namespace capture = foundation::capture;
namespace progress = foundation::progress;

namespace {

WithdrawReport failure(const std::string& message) { return {0, std::nullopt, false, std::nullopt, message}; }

std::string raw_text(const vision::WeightReading& reading) { return reading.text.empty() ? "-" : reading.text; }

// Right after the drop the quantity dialog, when it comes as a white box with grey buttons, must
// not pass for a game notice: with its own element found and no notice header, nothing is handled.
bool notice_after_drop(const GameWindow& window) {
    const cv::Mat frame = capture::grab_bgr(window);
    if (vision::find_event(frame, "quantity_confirm").found && !vision::find_event(frame, "game_notice").found)
        return false;
    return _dismiss_open_game_notice(window, frame);
}

// After a notice was confirmed: the quantity dialog still asks for the amount, so the notice was
// not the game's answer to the drop and the row can go on.
bool quantity_dialog_waits(const GameWindow& window) {
    return vision::find_quantity_confirm(capture::grab_bgr(window)).found;
}

std::optional<WithdrawLayout> layout_with_retries(const GameWindow& window) {
    for (int attempt = 1; attempt <= 3; ++attempt) {
        if (auto layout = _withdraw_layout(window)) return layout;
        os::sleep(0.3);
        if (!inventory_is_open(window)) open_inventory(window);
    }
    return std::nullopt;
}

// One attempt's drag, from the storage row onto the drop point.
void drag_row(const GameWindow& window, const ScreenPoint& src, const ScreenPoint& dest) {
    if (!window.is_foreground()) activate_window(window);
    input::release_all_modifiers();
    input::move_cursor(src.x, src.y);
    os::sleep(foundation::rng::uniform(0.14, 0.28));
    input::drag_item(src.x, src.y, dest.x, dest.y);
    os::sleep(0.7);
}

}  // namespace

ordered_json WithdrawReport::to_json() const {
    ordered_json out{{"taken", taken}};
    if (rows) out["rows"] = *rows;
    out["success"] = success;
    if (skipped) out["skipped"] = *skipped;
    out["message"] = message;
    return out;
}

WithdrawReport withdraw_storage_potions(const GameWindow& window) {
    const std::vector<int> selected = _selected_storage_slots();
    if (selected.empty()) {
        progress::line("ไม่ได้ติ๊กช่องถอนจากคลัง จะไม่ดึงของเข้ากระเป๋า");
        return {0, std::nullopt, true, true, "ไม่ได้ติ๊กช่องถอนจากคลัง"};
    }
    activate_window(window);
    input::release_all_modifiers();
    os::sleep(0.25);
    if (!inventory_is_open(window)) {
        progress::line("กระเป๋าปิดอยู่ตอนจะดึงของ จะเปิด Alt+E ก่อน");
        open_inventory(window);
    }
    const std::optional<WithdrawLayout> layout = layout_with_retries(window);
    if (!layout) {
        const vision::Hit storage = vision::find_event(capture::grab_bgr(window), "kafra_storage");
        return failure(storage.found && storage.box ? "ไม่เจอกระเป๋าจะรับยา" : "ไม่เจอหน้าคลังจะดึงยา");
    }
    _mark_withdraw_targets(window, *layout, selected);

    int taken = 0;
    std::vector<int> rows;
    {
        const input::SavedCursor saved;
        for (const int row_index : selected) {
            foundation::control::check_stop();
            const int amount = _slot_withdraw_amount(row_index);
            const RowOutcome outcome = _withdraw_one_row(window, row_index, amount, selected);
            if (outcome == RowOutcome::notice) {
                progress::line("ปิดกล่องแจ้งเตือนแล้ว จะไม่ลากช่องคลังที่เหลือ");
                break;
            }
            if (outcome == RowOutcome::delivered) {
                taken += amount;
                rows.push_back(row_index + 1);
            } else {
                progress::line("ช่องคลังที่ " + std::to_string(row_index + 1) + " ไม่สำเร็จ จะไปช่องถัดไปที่ติ๊กไว้");
            }
        }
    }
    if (taken == 0) return failure("ลากจากช่องคลังที่ติ๊กไว้แล้วยังดึงของไม่สำเร็จ");
    std::string numbers;
    for (const int n : rows) numbers += (numbers.empty() ? "" : " ") + std::to_string(n);
    return {taken, rows, true, std::nullopt,
            "ลากจากช่องคลัง " + numbers + " เข้ากระเป๋า รวม " + std::to_string(taken) + " ชิ้น"};
}

RowOutcome _withdraw_one_row(const GameWindow& window, int row_index, int amount, const std::vector<int>& selected) {
    const std::string n = std::to_string(row_index + 1);
    for (int attempt = 1; attempt <= 3; ++attempt) {
        std::optional<WithdrawLayout> layout = _withdraw_layout(window);
        if (!layout) {
            progress::line("ช่องคลังที่ " + n + " ไม่เจอคลังหรือกระเป๋าตอนจะลาก");
            if (!inventory_is_open(window)) open_inventory(window);
            os::sleep(0.25);
            continue;
        }
        const auto row_of = [&](const WithdrawLayout& l) {
            const auto row = std::find_if(l.rows.begin(), l.rows.end(),
                                          [&](const vision::RowPoint& r) { return r.index == row_index; });
            return row == l.rows.end() ? std::nullopt : std::optional<vision::RowPoint>(*row);
        };
        std::optional<vision::RowPoint> row = row_of(*layout);
        if (!row) return RowOutcome::failed;
        // The inventory, opened last, stands in front: a press on a row under it would land on it.
        if (_row_under_inventory(*layout, *row)) {
            layout = _raise_storage_over_inventory(window, *layout, row_index);
            if (!layout || !(row = row_of(*layout))) return RowOutcome::failed;
        }
        const std::optional<ScreenPoint> dest = _drop_point_in_view(window, *layout);
        if (!dest) return RowOutcome::failed;
        const ScreenPoint src = _client_to_screen(window, row->cx, row->cy);
        const vision::Box& inventory_box = *layout->inventory.box;
        const vision::WeightReading before_weight = vision::read_inventory_weight(layout->frame, inventory_box);
        const vision::ProgressCrops before_progress = vision::inventory_progress(layout->frame, inventory_box);
        capture::save_screenshot(before_weight.crop, "weight_before.png");
        progress::line("น้ำหนักก่อนลาก " + vision::format_inventory_weight(before_weight) + " ดิบ=" +
                       raw_text(before_weight) + " ที่ " +
                       (before_weight.box ? show(before_weight.box->to_json()) : std::string("None")));
        _mark_withdraw_targets(window, *layout, selected);
        progress::line("ลากไอเทมช่องคลังที่ " + n + " จำนวน " + std::to_string(amount) + " จาก " + show(src) +
                       " ไปหัวข้อกระเป๋า " + show(*dest) + " คลังที่ " + format_box(layout->storage.box) +
                       (attempt >= 2 ? " ครั้งที่ " + std::to_string(attempt) : std::string()));
        drag_row(window, src, *dest);
        capture::save_screenshot(capture::grab_bgr(window), "quantity_after_drag.png");
        if (notice_after_drop(window) && !quantity_dialog_waits(window)) {
            progress::line("เจอกล่องแจ้งเตือนตอนลากของ จะกดยืนยันแล้วหยุดลากช่องที่เหลือ");
            return RowOutcome::notice;
        }
        bool closed = _fill_quantity_and_confirm(window, amount);
        // A game notice over the dialog hides it and swallows the keys: confirmed, the dialog that
        // still waits is filled in once more.
        if (!closed && _dismiss_open_game_notice(window) && quantity_dialog_waits(window))
            closed = _fill_quantity_and_confirm(window, amount);
        const WeightCheck check = _wait_withdraw_weight_ok(window, before_weight, before_progress, inventory_box, closed);
        capture::save_screenshot(check.weight.crop, "weight_after.png");
        capture::save_screenshot(check.frame, "storage_withdraw.png");
        progress::line("น้ำหนักหลังลาก " + vision::format_inventory_weight(check.weight) + " ดิบ=" +
                       raw_text(check.weight) + " " + check.reason);
        if (check.ok) {
            progress::line("ช่องคลังที่ " + n + " เข้ากระเป๋าแล้ว จะไม่ลากซ้ำ");
            return RowOutcome::delivered;
        }
        progress::line("ช่องคลังที่ " + n + " น้ำหนักยังเท่าเดิม" + (closed ? " ทั้งที่ยืนยันจำนวนแล้ว" : "") +
                       " จะลากใหม่");
        os::sleep(0.3);
    }
    return RowOutcome::failed;
}

WeightCheck _wait_withdraw_weight_ok(const GameWindow& window, const vision::WeightReading& before_weight,
                                     const vision::ProgressCrops& before_progress, const vision::Box& inventory_box,
                                     bool confirmed) {
    WeightCheck check{false, capture::grab_bgr(window), before_weight, ""};
    bool inventory_seen = true;
    // One look at a fresh frame; true when it shows the items arrived.
    const auto arrived = [&] {
        check.frame = capture::grab_bgr(window);
        // A title not found has its box at the best place anywhere: the crops would be cut elsewhere.
        const vision::Hit hit = vision::find_event(check.frame, "inventory");
        inventory_seen = hit.found && hit.box;
        const vision::Box box = inventory_seen ? *hit.box : inventory_box;
        check.weight = vision::read_inventory_weight(check.frame, box);
        // A read-out that another window came over (the quantity dialog, the storage, a notice), or
        // that was cut where the inventory no longer stands, changed without any item arriving.
        vision::ProgressCrops progress = vision::in_view(before_progress, vision::inventory_progress(check.frame, box));
        const bool digits_read = before_weight.current && check.weight.current;
        const bool weight_in_view = digits_read || !progress.weight.empty();
        // Digits read on either side are the word on the weight: the weight area's pixels would
        // only tell that something (another window raised by the drag, the cursor) lies over it.
        if (before_weight.current || check.weight.current) progress.weight = cv::Mat();
        if (vision::weight_increased(before_weight, check.weight))
            check.reason = "น้ำหนักเพิ่มขึ้น";
        else if (weight_in_view && vision::weight_pixels_changed(before_weight, check.weight))
            check.reason = "รูปเลขน้ำหนักเปลี่ยน";
        else if (vision::progress_changed(before_progress, progress))
            check.reason = "แถบน้ำหนักหรือจำนวนช่องเปลี่ยน";
        check.ok = !check.reason.empty();
        return check.ok;
    };
    const double deadline = os::monotonic() + 1.5;
    while (os::monotonic() < deadline) {
        if (arrived()) return check;
        os::sleep(0.2);
    }
    // The game may close the inventory under the drop: nothing read where it stood tells whether
    // the items came. Opened again, one more look tells; still closed, nothing does.
    if (!inventory_seen && !inventory_is_open(window)) {
        progress::line("กระเป๋าปิดไประหว่างรอดูน้ำหนัก จะเปิดใหม่แล้วดูอีกครั้ง");
        if (!open_inventory(window).success) {
            check.reason = "น้ำหนักยังเท่าเดิม";
            return check;
        }
        if (arrived()) return check;
    }
    check.ok = confirmed && !vision::weight_still_same(before_weight, check.weight);
    check.reason = check.ok ? "ยืนยันจำนวนแล้ว อ่านน้ำหนักไม่ชัด จะไม่ลากซ้ำ" : "น้ำหนักยังเท่าเดิม";
    return check;
}

}  // namespace flows::actions
