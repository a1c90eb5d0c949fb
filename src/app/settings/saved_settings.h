// Readers of the settings object held in memory: each key's value when it has the form the file
// writes (a value of another form counts as absent for its own key), and the lookup rule for a
// window's own value: by handle, then by window number.
#pragma once

#include <set>
#include <string>
#include <utility>

#include "app/settings/raw_values.h"
#include "os/types.h"

namespace app::settings {

// A window as the saved per-window values know it: its handle and its number, 1 = leftmost.
struct WindowKey {
    os::Hwnd hwnd = 0;
    int index = 1;
};

// The member when it is an object (a list); none when absent, null or of another form.
const json* saved_object(const json& saved, const char* key);
const json* saved_list(const json& saved, const char* key);
// The member when present; none when absent or null.
const json* saved_value(const json& saved, const char* key);

// The window's own member of a per-window option: the handle's member of the by-handle object,
// else the number's member of the by-number object; the member's presence decides.
const json* window_member(const json& saved, const char* by_handle, const char* by_index, const WindowKey& window);

// An on/off option stored as two lists: on when the handle is in the handle list, else when the
// number is in the number list. Only whole numbers count.
bool saved_on_off(const json& saved, const char* handles, const char* indexes, const WindowKey& window);

double _default_interval_minutes(const json& saved);
int _saved_use_item_times(const json& saved);
bool saved_enable_auto_battle(const json& saved);
std::string saved_webhook(const json& saved);

// (low, high) of the store clicks, ordered.
std::pair<int, int> _saved_store_click_range(const json& saved);
// 0-based inventory tabs.
std::set<int> _saved_store_tabs(const json& saved);

}  // namespace app::settings
