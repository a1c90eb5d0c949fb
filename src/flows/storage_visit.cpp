// The storage visit: preparation, the opening cycles, storing and withdrawing, and the closing.
#include "flows/storage_visit.h"

#include <algorithm>
#include <cmath>

#include "flows/chat.h"
#include "flows/hotbar.h"
#include "flows/hotkeys.h"
#include "flows/line_values.h"
#include "flows/notices.h"
#include "flows/storage_sighting.h"
#include "foundation/capture.h"
#include "foundation/config.h"
#include "foundation/control.h"
#include "foundation/errors.h"
#include "foundation/lag.h"
#include "foundation/numbers.h"
#include "foundation/progress.h"
#include "input/primitives.h"
#include "input/recovery.h"
#include "os/clock.h"

namespace flows::actions {

namespace progress = foundation::progress;
namespace cfg = foundation::config;
using foundation::control::check_stop;

namespace {

std::string box_text(const std::optional<vision::Box>& box) {
    if (!box) return "None";
    return "{'x': " + std::to_string(box->x) + ", 'y': " + std::to_string(box->y) + ", 'w': " + std::to_string(box->w) +
           ", 'h': " + std::to_string(box->h) + "}";
}

std::optional<vision::Hit> storage_hit_of(const OpenAttempt& attempt) {
    const vision::EventScan& events = attempt.click ? attempt.click->inspection.events : attempt.before.inspection.events;
    for (const auto& [name, hit] : events.hits)
        if (name == "kafra_storage") return hit;
    return std::nullopt;
}

}  // namespace

StorageVisitResult confirm_storage(const GameWindow& window, double timeout_seconds, bool enable_auto_battle,
                                   std::optional<int> use_item_times) {
    try {
        const input::SavedCursor cursor;
        return _confirm_storage(window, timeout_seconds, enable_auto_battle, use_item_times);
    } catch (const foundation::BotStopped&) {
        release_modifiers();
        progress::line("หยุดโฟลว์ตามปุ่ม Stop");
        return StorageVisitResult::stopped();
    }
}

StorageVisitResult _confirm_storage(const GameWindow& window, double timeout_seconds, bool enable_auto_battle,
                                    std::optional<int> use_item_times) {
    step("โฟกัส " + window.label());
    activate_window(window);
    input::release_all_modifiers();
    os::sleep(0.2);

    int notices = dismiss_game_notices(window);
    if (notices > 0) progress::line("กดยืนยันกล่องข้อความเกม " + std::to_string(notices) + " ครั้ง ก่อนทำอย่างอื่น");
    os::sleep(0.25);

    const bool off = disable_auto_attack(window, 4).success;
    progress::line(off ? "ปิด Auto Battle แล้ว จะกด Alt+P หนึ่งครั้ง" : "ยังปิด Auto Battle ไม่ได้ จะกด Alt+P หนึ่งครั้งแล้วไปต่อ");
    press_after_auto_battle_key(window);

    notices = dismiss_game_notices(window);
    if (notices > 0) progress::line("กดยืนยันกล่องข้อความเกม " + std::to_string(notices) + " ครั้ง ก่อนกด Ctrl+7");
    progress::line(off ? "จะกด Ctrl+7 ใช้ไอเทมก่อนถ้าตั้งไว้" : "จะลองกด Ctrl+7 ต่อถ้าตั้งไว้");
    use_hotbar_item(window, std::nullopt, use_item_times);

    const int cycles = std::max(1, cfg::STORAGE_REOPEN_CYCLES.get());
    int prior_stored = 0;
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        if (cycle > 1) step("กลับไปเปิดคลังกับ Inventory ใหม่ รอบที่ " + std::to_string(cycle) + "/" + std::to_string(cycles));
        std::optional<CycleEnd> end =
            _open_storage_cycle(window, timeout_seconds, enable_auto_battle, cycle < cycles, prior_stored);
        if (!end) break;
        if (auto* result = std::get_if<StorageVisitResult>(&*end)) return std::move(*result);
        const VisitRetry& retry = std::get<VisitRetry>(*end);
        prior_stored = retry.stored;
        progress::line("รอบที่ " + std::to_string(cycle) + ": " + VisitRetry::kMessage + " (" + retry.lost + ") จะเปิดใหม่");
        os::sleep(foundation::lag::scale(0.8));
    }
    return _storage_open_failed(window, enable_auto_battle);
}

std::int64_t _open_attempts(double timeout_seconds) {
    return std::max<std::int64_t>(3, foundation::numbers::saturating_int(std::floor(timeout_seconds / 10)));
}

std::optional<CycleEnd> _open_storage_cycle(const GameWindow& window, double timeout_seconds, bool enable_auto_battle,
                                            bool allow_retry, int prior_stored) {
    const std::int64_t attempts = _open_attempts(timeout_seconds);
    const std::string of_attempts = "/" + std::to_string(attempts);
    for (std::int64_t attempt = 1; attempt <= attempts; ++attempt) {
        check_stop();
        step("พยายามเปิดคลัง ครั้งที่ " + std::to_string(attempt) + of_attempts);
        if (attempt == 1) {
            if (!close_leftover_ui(window).clean()) progress::line("ยังปิดของค้างไม่หมด แต่จะลองเปิดคลังต่อ");
        } else {
            progress::line("เปิดคลังต่อจากรอบที่แล้ว จะไม่ปิดกล่องที่เพิ่งเปิด");
            // A game notice may be what kept the last attempt from the storage: it swallows keys and clicks.
            dismiss_game_notices(window);
        }
        step("ออกจากช่องพิมพ์แชท");
        close_chat_first(window);

        step("กด Ctrl+8 เพื่อเปิดคลัง แล้วเทียบรูปยืนยัน");
        // std::min keeps the configured wait when the time-out is NaN.
        OpenAttempt opening{wait_for_storage(window, std::min(cfg::OPEN_STORAGE_WAIT.get(), timeout_seconds)),
                            static_cast<int>(std::min<std::int64_t>(attempt, INT32_MAX)), std::nullopt};
        const StorageWait& waited = opening.before;
        std::optional<std::string> signal =
            waited.storage_signal ? waited.storage_signal : _storage_signal(waited.inspection.events);
        if (signal == "storage_select" && waited.inspection.storage_dialog.box) {
            opening.click = _click_storage_option(window, *waited.inspection.storage_dialog.box);
            signal = _storage_signal(opening.click->inspection.events);
            if (signal == "storage_select") {
                progress::line("คลิกแล้วยังอยู่ที่กล่องเลือก จะลองเปิดใหม่");
                continue;
            }
        }
        if (signal == "kafra_notice" || signal == "kafra_storage") {
            step("ปิดกล่องข้อความ Kafra");
            NoticeDismissal notice = dismiss_kafra_notice(window);
            return _finish_open_storage(window, std::move(notice), std::move(opening), enable_auto_battle, allow_retry,
                                        prior_stored);
        }
        progress::line("ยังไม่เจอรูปคลังตามเทมเพลต จะลองเปิดอีกครั้ง");
    }
    return std::nullopt;
}

CycleEnd _finish_open_storage(const GameWindow& window, NoticeDismissal notice, OpenAttempt attempt,
                              bool enable_auto_battle, bool allow_retry, int prior_stored) {
    // Found as the open checks find it, and remembered where it stands: its title may lie under a
    // notice that would not close.
    const vision::Hit storage_now = sight_storage(window, foundation::capture::grab_bgr(window));
    const bool ready = notice.success || _storage_is_real(storage_now);
    if (ready && !notice.success) {
        progress::line("ภาพคลังจอ " + std::to_string(window.index) + " คะแนน " + show(storage_now.score) + " ที่ " +
                       box_text(storage_now.box) + " จะเปิด Inventory ต่อ");
        notice.success = true;
        notice.storage_open = true;
    }

    CompletedVisit visit{std::move(notice), storage_hit_of(attempt), std::nullopt, std::nullopt, {}, std::nullopt,
                         std::move(attempt)};
    std::optional<std::string> lost;
    if (ready) {
        check_stop();
        step("เปิด Inventory");
        activate_window(window);
        // A notice the game showed meanwhile would swallow the step's keys and clicks.
        dismiss_game_notices(window);
        visit.inventory = open_inventory(window);
        OpenCheck check = _verify_storage_and_inventory(window, visit.inventory->success ? "ก่อนเก็บของ" : "inventory");
        lost = check.lost;
        // An inventory the check found open, or opened again, counts as opened.
        if (!visit.inventory->success && !lost) {
            if (check.reopened) {
                visit.inventory = std::move(check.reopened);
            } else {
                visit.inventory->success = true;
                visit.inventory->image_confirmed = true;
                visit.inventory->message = kInventoryOpened;
            }
        }
        if (!lost) {
            check_stop();
            step("เก็บของเข้าคลังทีละช่อง");
            activate_window(window);
            dismiss_game_notices(window);
            visit.store = VisitStore{store_inventory_items(window), std::nullopt};
            lost = visit.store->report.storage_lost.value_or(false)
                       ? std::optional<std::string>("storage")
                       : _verify_storage_and_inventory(window, "ก่อนดึงยา").lost;
        }
        if (!lost) {
            check_stop();
            step("ดึงยาจากคลังใส่กระเป๋า");
            dismiss_game_notices(window);
            visit.store->withdrawn = withdraw_storage_potions(window);
            const WithdrawReport& withdrawn = *visit.store->withdrawn;
            if (!withdrawn.success && !withdrawn.skipped.value_or(false))
                lost = _verify_storage_and_inventory(window, "หลังดึงยาไม่สำเร็จ").lost;
        }
    } else {
        progress::line("ปิดกล่อง Kafra แล้วยังไม่เจอหน้าคลังจริง จะไม่เปิด Inventory");
        lost = "storage";
    }
    if (visit.store) visit.store->report.stored += prior_stored;

    if (lost && allow_retry) {
        check_stop();
        step("คลัง/Inventory หลุด ปิดทั้งหมดแล้วจะกลับไปเปิดใหม่");
        close_leftover_ui(window, 8, "ปิดหน้าต่างก่อนเปิดคลังใหม่", "cleared_ui.png", true);
        const int stored = visit.store && visit.store->report.stored != 0 ? visit.store->report.stored : prior_stored;
        return VisitRetry{*lost, stored};
    }
    check_stop();
    step("ปิดหน้าต่างคลังและ Inventory");
    visit.closed_ui = close_leftover_ui(window, 8, "ปิดหน้าต่างหลังเก็บของเข้าคลังเสร็จ", "after_store_closed.png", true);
    if (enable_auto_battle) {
        visit.auto_attack = enable_auto_attack(window);
    } else {
        step("ข้าม Auto Battle ตามที่ตั้งใน UI");
    }
    return _completed_result(std::move(visit), lost);
}

StorageVisitResult _storage_open_failed(const GameWindow& window, bool enable_auto_battle) {
    FailedVisit failed{inspect_storage(window, "live.png"), std::nullopt};
    std::string message = kStorageNeverOpened;
    check_stop();
    step("เปิดคลังไม่สำเร็จ ปิดหน้าต่างที่ค้างแล้วเปิด Auto Battle คืน");
    try {
        close_leftover_ui(window, 8, "เปิดคลังไม่สำเร็จ ปิดของค้างก่อนเปิด Auto Battle");
    } catch (const foundation::BotStopped&) {
        throw;
    } catch (const std::exception& error) {
        progress::line(std::string("ปิดหน้าต่างค้างไม่สำเร็จ — ") + error.what());
    }
    if (enable_auto_battle) {
        failed.auto_attack = enable_auto_attack(window);
        message += failed.auto_attack->success ? " เปิด Auto Battle คืนแล้ว" : " และยังเปิด Auto Battle คืนไม่สำเร็จ";
    }
    return {false, false, std::move(message), std::nullopt, std::move(failed)};
}

OpenCheck _verify_storage_and_inventory(const GameWindow& window, const std::string& when) {
    check_stop();
    const std::string check = "เช็ค" + when + ": ";
    if (!storage_is_open(window)) {
        progress::line(check + "หน้าคลัง Kafra ปิดไปแล้ว ต้องกลับไปเปิดคลังใหม่");
        return {"storage", std::nullopt};
    }
    std::optional<InventoryOpening> reopened;
    if (!inventory_is_open(window)) {
        progress::line(check + "Inventory ปิดอยู่ จะเปิดใหม่");
        reopened = open_inventory(window);
        if (!reopened->success) {
            progress::line(check + "เปิด Inventory ใหม่ไม่สำเร็จ");
            return {"inventory", std::nullopt};
        }
        if (!storage_is_open(window)) {
            progress::line(check + "เปิด Inventory แล้วแต่คลังหายไป ต้องกลับไปเปิดคลังใหม่");
            return {"storage", std::nullopt};
        }
    }
    progress::line(check + "คลังกับ Inventory เปิดครบ");
    return {std::nullopt, std::move(reopened)};
}

}  // namespace flows::actions
