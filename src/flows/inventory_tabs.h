// The inventory's tabs: which ones the user chose to store, and switching to one by clicking it
// and reading the tab icons' colours until the wanted tab shows as selected.
#pragma once

#include <vector>

#include "flows/focus.h"
#include "vision/inventory_tabs.h"

namespace flows::actions {

// The ticked tabs, 0 to 3, each once, in the configured order.
std::vector<int> _selected_store_tabs();

// One click at the screen point (two, 0.22 s apart, with `repeat`), each 0.16 s after the cursor came.
void _click_inventory_tab(int x, int y, bool repeat = false);

// True once a reading shows the tab selected, or when no reading could tell any tab apart; false
// when readings named tabs but never this one.
bool _switch_inventory_tab(const GameWindow& window, const vision::TabPoint& tab, const vision::Box& title,
                           const ScreenPoint& screen_tab, int tries = 4);

}  // namespace flows::actions
