// The storage visit's records and the verdict of a completed visit.
#include "flows/visit_result.h"

namespace flows::actions {

namespace {

ordered_json or_null(const auto& value) { return value ? value->to_json() : ordered_json(nullptr); }

ordered_json store_json(const VisitStore& store) {
    ordered_json out = store.report.to_json();
    if (store.withdrawn) out["withdrawn"] = store.withdrawn->to_json();
    return out;
}

ordered_json auto_attack_json(const std::optional<AutoAttackResult>& attack) {
    if (!attack) return ordered_json{{"success", true}, {"skipped", true}, {"state", "skipped"}};
    return attack->to_json();
}

ordered_json completed_json(const CompletedVisit& visit, const std::string& message, bool success) {
    const OpenAttempt& attempt = visit.attempt;
    ordered_json out{{"message", message}, {"clicked", true}};
    out["after"] = attempt.click ? attempt.click->to_json() : attempt.before.to_json();
    out["kafra_notice"] = visit.kafra_notice.to_json();
    out["storage_window"] = or_null(visit.storage_window);
    out["inventory"] = or_null(visit.inventory);
    out["store"] = visit.store ? store_json(*visit.store) : ordered_json(nullptr);
    out["closed_ui"] = visit.closed_ui.to_json();
    out["auto_attack"] = auto_attack_json(visit.auto_attack);
    out["success"] = success;
    out["before"] = attempt.before.to_json();
    out["open_attempt"] = attempt.open_attempt;
    if (attempt.click) attempt.click->add_click_keys(out);
    return out;
}

ordered_json failed_json(const FailedVisit& visit, const std::string& message) {
    ordered_json out = visit.inspection.to_json();
    out["clicked"] = false;
    out["success"] = false;
    if (visit.auto_attack) out["auto_attack"] = visit.auto_attack->to_json();
    out["message"] = message;
    return out;
}

std::string stored_message(const VisitStore& store) {
    std::string message = "เก็บของเข้าคลังแล้ว " + std::to_string(store.report.stored) + " ครั้ง ข้าม " +
                          std::to_string(store.report.skipped) + " แท็บ";
    const int taken = store.withdrawn ? store.withdrawn->taken : 0;
    if (taken != 0) message += " แล้วลากยาจากคลังเข้ากระเป๋า " + std::to_string(taken) + " ชิ้น";
    return message;
}

// Steps asked for that the visit could not do: the store loop found no inventory or a ticked tab
// never showed selected, or the withdraw of ticked rows moved nothing.
bool steps_left_undone(const VisitStore& store) {
    if (!store.report.success) return true;
    if (store.report.details)
        for (const StoreDetail& detail : *store.report.details)
            if (detail.result == "tab-not-switched") return true;
    const std::optional<WithdrawReport>& withdrawn = store.withdrawn;
    return withdrawn && !withdrawn->success && !withdrawn->skipped.value_or(false);
}

}  // namespace

ordered_json VisitRetry::to_json() const {
    return ordered_json{{"retry", true}, {"lost", lost}, {"stored", stored}, {"success", false}, {"message", kMessage}};
}

StorageVisitResult StorageVisitResult::stopped() { return {false, true, kVisitStopped, std::nullopt, std::nullopt}; }

ordered_json StorageVisitResult::to_json() const {
    if (completed) return completed_json(*completed, message, success);
    if (failed) return failed_json(*failed, message);
    return ordered_json{{"success", success}, {"cancelled", cancelled}, {"message", message}};
}

StorageVisitResult _completed_result(CompletedVisit visit, const std::optional<std::string>& lost) {
    const NoticeDismissal& notice = visit.kafra_notice;
    bool success = notice.success && visit.inventory && visit.inventory->success;
    std::string message;
    if (!notice.success)
        message = notice.found ? "ยืนยันภาพหน้าคลังแล้ว แต่ปิดกล่องข้อความไม่สำเร็จ" : "ยืนยันภาพหน้าคลังแล้ว แต่ยังไม่เจอกล่องข้อความ";
    else if (visit.inventory && !visit.inventory->success)
        message = "เปิดคลังแล้ว แต่ยังยืนยันภาพ Inventory ไม่ได้";
    else if (visit.store)
        message = stored_message(*visit.store);
    else
        message = "เปิดคลังกับ Inventory แล้ว";

    if (visit.store && steps_left_undone(*visit.store)) success = false;
    if (lost) {
        success = false;
        message += " แต่" + std::string(*lost == "storage" ? "หน้าคลัง" : "Inventory") + "หลุดกลางทาง เปิดใหม่ครบรอบแล้ว";
    }
    if (visit.closed_ui.clean()) {
        message += " แล้วปิดหน้าต่างทั้งหมดแล้ว";
    } else {
        message += " แต่ยังปิดหน้าต่างไม่หมด";
        success = false;
    }
    if (!visit.auto_attack) {
        message += " ไม่ได้เปิด Auto Battle";
    } else if (visit.auto_attack->success) {
        message += " และเปิด Auto Battle แล้ว";
    } else {
        message += " แต่ยังเปิด Auto Battle ไม่สำเร็จ";
        success = false;
    }
    return {success, false, std::move(message), std::move(visit), std::nullopt};
}

}  // namespace flows::actions
