// Withdraw rows and amounts as the settings file holds them, turned into 0-based rows.
#include "app/settings/withdraw_values.h"

#include <algorithm>

#include "app/settings/option_parsers.h"
#include "foundation/config.h"

namespace app::settings {
namespace {

// A member that is present and not null.
const json* live_member(const json* object, const std::string& key) {
    if (object == nullptr) return nullptr;
    auto found = object->find(key);
    return found == object->end() || found->is_null() ? nullptr : &*found;
}

// A rows member that is a list; any other value counts as no entry at its level.
const json* rows_member(const json* object, const std::string& key) {
    const json* rows = live_member(object, key);
    return rows != nullptr && rows->is_array() ? rows : nullptr;
}

}  // namespace

int _slot_count() { return foundation::config::STORAGE_WITHDRAW_SLOT_COUNT.get(); }

std::vector<int> _parse_withdraw_slots_list(const json& raw) {
    const int n = _slot_count();
    std::vector<int> rows;
    if (!raw.is_array()) return rows;
    for (const json& item : raw) {
        const std::optional<std::int64_t> number = to_int(item);
        if (!number) continue;
        const std::int64_t row = (*number >= 1 && *number <= n) ? *number - 1 : *number;
        if (row < 0 || row >= n) continue;
        if (std::find(rows.begin(), rows.end(), static_cast<int>(row)) == rows.end()) rows.push_back(static_cast<int>(row));
    }
    return rows;
}

std::map<int, int> _parse_withdraw_amounts_map(const json& raw, int fallback, int slot_count) {
    std::map<int, int> amounts;
    if (raw.is_object()) {
        for (const auto& [key, value] : raw.items()) {
            const std::optional<std::int64_t> number = to_int(json(key));
            if (!number) continue;
            const std::int64_t row = *number >= 1 ? *number - 1 : *number;
            if (row >= 0 && row < slot_count) amounts[static_cast<int>(row)] = _parse_amount(value, fallback);
        }
    }
    for (int row = 0; row < slot_count; ++row) amounts.try_emplace(row, _parse_amount(fallback));
    return amounts;
}

int withdraw_amount_default(const json& saved) {
    const json* value = saved_value(saved, "withdraw_amount");
    return _parse_amount(value ? *value : json(100), 100);
}

std::vector<int> _legacy_withdraw_slots(const json& saved) {
    auto found = saved.find("withdraw_slots");
    return _parse_withdraw_slots_list(found == saved.end() ? json::array({1}) : *found);
}

std::map<int, int> _legacy_withdraw_amounts(const json& saved) {
    return _parse_withdraw_amounts_map(saved.value("withdraw_amounts", json()), withdraw_amount_default(saved));
}

std::map<int, int> _saved_slot_amounts(const json& saved, int fallback, int slot_count) {
    return _parse_withdraw_amounts_map(saved.value("withdraw_amounts", json()), fallback, slot_count);
}

std::optional<withdraw_entry> _saved_window_withdraw(const json& saved, const WindowKey& window) {
    const std::string handle = std::to_string(window.hwnd);
    const json* rows = rows_member(saved_object(saved, "withdraw_slots_hwnd"), handle);
    const json* amounts = live_member(saved_object(saved, "withdraw_amounts_hwnd"), handle);
    if (rows == nullptr) {
        const std::string number = std::to_string(window.index);
        rows = rows_member(saved_object(saved, "withdraw_slots_by_index"), number);
        amounts = live_member(saved_object(saved, "withdraw_amounts_by_index"), number);
    }
    if (rows == nullptr) return std::nullopt;
    return withdraw_entry{_parse_withdraw_slots_list(*rows),
                          _parse_withdraw_amounts_map(amounts ? *amounts : json(), withdraw_amount_default(saved))};
}

}  // namespace app::settings
