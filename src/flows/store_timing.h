// The random timing of a store burst: how many Alt and right clicks, how long each holds the
// button and how long the pause after it, each drawn afresh from the configured ranges within
// hard bounds.
#pragma once

#include <utility>

namespace flows::actions {

// (low, high) of the click range; both ends at least 1 and at most 300.
std::pair<int, int> _store_click_range();
int _random_store_clicks();
// Seconds, within 0.016 and 0.05 unless the settings lie wholly outside.
double _store_click_hold();
// Seconds, within 0.04 and 0.18 unless the settings lie wholly outside.
double _store_click_gap();

}  // namespace flows::actions
