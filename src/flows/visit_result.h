// What a storage visit returns: stopped, failed before any cycle opened the storage, or completed
// (which may still be a failure), and the retry record a cycle hands to the next.
#pragma once

#include <optional>
#include <string>

#include "flows/auto_battle.h"
#include "flows/inventory_window.h"
#include "flows/kafra_notice.h"
#include "flows/leftovers.h"
#include "flows/storage_select.h"
#include "flows/storage_wait.h"
#include "flows/store_loop.h"
#include "flows/withdraw.h"

namespace flows::actions {

inline constexpr const char* kVisitStopped = "หยุดตามปุ่ม Stop";
inline constexpr const char* kStorageNeverOpened = "ลองเปิดคลังหลายครั้งแล้วยังยืนยันภาพไม่ได้";

// The attempt that reached the storage: its storage wait and, when it clicked the
// storage-selection dialog, that click.
struct OpenAttempt {
    StorageWait before;
    int open_attempt = 1;
    std::optional<StorageOptionClick> click;
};

// A cycle that lost the storage or the inventory, for the next cycle.
struct VisitRetry {
    std::string lost;  // "storage" or "inventory"
    int stored = 0;    // this cycle's and the earlier cycles' count

    static constexpr const char* kMessage = "คลังหรือ Inventory หลุดกลางทาง";
    ordered_json to_json() const;
};

// The store report with the withdraw that followed it; `stored` counts every cycle.
struct VisitStore {
    StoreReport report;
    std::optional<WithdrawReport> withdrawn;
};

// A cycle opened the storage and ended the visit.
struct CompletedVisit {
    NoticeDismissal kafra_notice;
    std::optional<vision::Hit> storage_window;  // the kafra_storage hit of the attempt's last look
    std::optional<InventoryOpening> inventory;
    std::optional<VisitStore> store;
    LeftoverReport closed_ui;
    std::optional<AutoAttackResult> auto_attack;  // none: left alone as asked
    OpenAttempt attempt;
};

// No cycle opened the storage: a fresh look, and auto battle when it was switched back on.
struct FailedVisit {
    StorageInspection inspection;
    std::optional<AutoAttackResult> auto_attack;
};

struct StorageVisitResult {
    bool success = false;
    bool cancelled = false;
    std::string message;
    std::optional<CompletedVisit> completed;
    std::optional<FailedVisit> failed;

    static StorageVisitResult stopped();
    // Each shape in its own key order; the stopped one holds exactly success, cancelled, message.
    ordered_json to_json() const;
};

// The verdict and message of a completed visit. `lost` is the marker of the cycle's open check.
StorageVisitResult _completed_result(CompletedVisit visit, const std::optional<std::string>& lost);

}  // namespace flows::actions
