// Readers of the saved settings; none of them fails on a missing key or a hand-edited value.
#include "app/settings/saved_settings.h"

#include <algorithm>

#include "app/settings/option_parsers.h"

namespace app::settings {
namespace {

const json* member_of(const json* object, const std::string& key) {
    if (object == nullptr) return nullptr;
    auto found = object->find(key);
    return found == object->end() ? nullptr : &*found;
}

bool list_holds(const json* list, std::int64_t wanted) {
    if (list == nullptr) return false;
    return std::any_of(list->begin(), list->end(), [&](const json& item) { return whole_decimal(item) == wanted; });
}

}  // namespace

const json* saved_value(const json& saved, const char* key) {
    const json* value = member_of(&saved, key);
    return value != nullptr && !value->is_null() ? value : nullptr;
}

const json* saved_object(const json& saved, const char* key) {
    const json* value = saved_value(saved, key);
    return value != nullptr && value->is_object() ? value : nullptr;
}

const json* saved_list(const json& saved, const char* key) {
    const json* value = saved_value(saved, key);
    return value != nullptr && value->is_array() ? value : nullptr;
}

const json* window_member(const json& saved, const char* by_handle, const char* by_index, const WindowKey& window) {
    if (const json* member = member_of(saved_object(saved, by_handle), std::to_string(window.hwnd))) return member;
    return member_of(saved_object(saved, by_index), std::to_string(window.index));
}

bool saved_on_off(const json& saved, const char* handles, const char* indexes, const WindowKey& window) {
    if (window.hwnd <= static_cast<os::Hwnd>(INT64_MAX) &&
        list_holds(saved_list(saved, handles), static_cast<std::int64_t>(window.hwnd)))
        return true;
    return list_holds(saved_list(saved, indexes), window.index);
}

double _default_interval_minutes(const json& saved) {
    const json* value = saved_value(saved, "interval_minutes");
    return _parse_minutes_value(value ? *value : json(30), 30);
}

int _saved_use_item_times(const json& saved) {
    const json* value = saved_value(saved, "use_item_times");
    return _parse_use_item_times(value ? *value : json(0), 0);
}

bool saved_enable_auto_battle(const json& saved) {
    const json* value = saved_value(saved, "enable_auto_battle");
    return value == nullptr || !value->is_boolean() || value->get<bool>();
}

std::string saved_webhook(const json& saved) {
    const json* value = saved_value(saved, "discord_webhook");
    return value != nullptr && value->is_string() ? value->get<std::string>() : std::string();
}

std::pair<int, int> _saved_store_click_range(const json& saved) {
    const json* clicks = saved_value(saved, "store_clicks");
    const int fallback = _parse_clicks(clicks ? *clicks : json(50), 50);
    const json* low_value = saved_value(saved, "store_clicks_min");
    const json* high_value = saved_value(saved, "store_clicks_max");
    int low = _parse_clicks(low_value ? *low_value : json(fallback), fallback);
    int high = _parse_clicks(high_value ? *high_value : json(fallback), fallback);
    if (low > high) std::swap(low, high);
    return {low, high};
}

std::set<int> _saved_store_tabs(const json& saved) {
    const json* tabs = saved_list(saved, "store_tabs");
    if (tabs == nullptr) return {0, 1, 2, 3};
    std::set<int> result;
    for (const json& item : *tabs) {
        const std::optional<std::int64_t> number = to_int(item);
        if (!number) continue;
        if (*number >= 1 && *number <= 4) {
            result.insert(static_cast<int>(*number - 1));
        } else if (*number == 0) {
            result.insert(0);
        }
    }
    return result;
}

}  // namespace app::settings
