// One whole storage visit of one game window: notices and auto battle off, the hotbar presses,
// up to STORAGE_REOPEN_CYCLES cycles of opening attempts, storing and withdrawing with checks that
// the storage and the inventory are still open, then everything closed and auto battle back on.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "flows/visit_result.h"

namespace flows::actions {

// The only place a stop request becomes a result; any other error passes out, the cursor back.
StorageVisitResult confirm_storage(const GameWindow& window, double timeout_seconds = 40.0,
                                   bool enable_auto_battle = true, std::optional<int> use_item_times = std::nullopt);

// The visit inside the cursor scope; raises BotStopped.
StorageVisitResult _confirm_storage(const GameWindow& window, double timeout_seconds, bool enable_auto_battle,
                                    std::optional<int> use_item_times);

// How a cycle that reached the storage ended.
using CycleEnd = std::variant<VisitRetry, StorageVisitResult>;

// Attempts per cycle: a tenth of the time-out, at least 3 (a NaN time-out gives 3).
std::int64_t _open_attempts(double timeout_seconds);

// None when no attempt reached the storage.
std::optional<CycleEnd> _open_storage_cycle(const GameWindow& window, double timeout_seconds, bool enable_auto_battle,
                                            bool allow_retry, int prior_stored);
CycleEnd _finish_open_storage(const GameWindow& window, NoticeDismissal notice, OpenAttempt attempt,
                              bool enable_auto_battle = true, bool allow_retry = false, int prior_stored = 0);
StorageVisitResult _storage_open_failed(const GameWindow& window, bool enable_auto_battle);

// What the open check found: "storage" or "inventory" lost, or both open; with the inventory's
// opening when the check had to reopen it.
struct OpenCheck {
    std::optional<std::string> lost;
    std::optional<InventoryOpening> reopened;
};
OpenCheck _verify_storage_and_inventory(const GameWindow& window, const std::string& when);

}  // namespace flows::actions
