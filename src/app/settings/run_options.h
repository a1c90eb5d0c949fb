// The records that leave the panel: a window's withdraw choice and the options of one run.
#pragma once

#include <map>
#include <vector>

#include "app/settings/row_map.h"
#include "os/types.h"

namespace app::settings {

// One window's withdraw choice: 0-based storage rows, and the amount of every row.
struct withdraw_entry {
    std::vector<int> rows;  // the record's "slots", a word Qt keeps for itself
    std::map<int, int> amounts;
    friend bool operator==(const withdraw_entry&, const withdraw_entry&) = default;
};

struct window_run_options {
    bool ammo = false;
    int use_item_times = 0;  // 0 when the window's hotbar item is off
    std::vector<int> withdraw_slots;
    std::map<int, int> withdraw_amounts;
    friend bool operator==(const window_run_options&, const window_run_options&) = default;
};

struct run_options {
    bool auto_battle = true;  // the record's "auto": auto battle back on after storing
    std::vector<int> tabs;    // 0-based inventory tabs, ascending
    // Every listed window by handle, in row order.
    RowMap<os::Hwnd, window_run_options> windows;
    friend bool operator==(const run_options&, const run_options&) = default;
};

}  // namespace app::settings
