// Withdraw rows read from the settings: 1-based rows in the file, 0-based in memory, amounts held
// to 1 to 30000, and the choice saved for one window.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "app/settings/raw_values.h"
#include "app/settings/run_options.h"
#include "app/settings/saved_settings.h"

namespace app::settings {

// The number of withdraw rows, read from the configuration at every use.
int _slot_count();

// Distinct rows 0 to N-1 in order of first appearance; a row number from 1 to N means that row,
// 0 means row 0 as well. Anything but a list gives none.
std::vector<int> _parse_withdraw_slots_list(const json& raw);
// An amount for every row 0 to N-1: the object's entries (keys as row numbers), else `fallback`.
std::map<int, int> _parse_withdraw_amounts_map(const json& raw, int fallback, int slot_count = _slot_count());

// The saved "withdraw_amount" read as an amount.
int withdraw_amount_default(const json& saved);
// The values for all windows: the rows of "withdraw_slots" ([1] when absent), the amounts of
// "withdraw_amounts".
std::vector<int> _legacy_withdraw_slots(const json& saved);
std::map<int, int> _legacy_withdraw_amounts(const json& saved);
// The first texts of the withdraw editor's amount fields.
std::map<int, int> _saved_slot_amounts(const json& saved, int fallback, int slot_count);

// The window's own saved rows and amounts: the handle's rows member decides the level, and the
// amounts come from the same level. None when the file holds no rows for the window.
std::optional<withdraw_entry> _saved_window_withdraw(const json& saved, const WindowKey& window);

}  // namespace app::settings
