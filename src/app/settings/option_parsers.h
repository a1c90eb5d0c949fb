// The option parsers: every number typed into the window or read from the settings file is read
// here and held to its option's bounds; and the one cleaning rule for window names.
#pragma once

#include <string>

#include "app/settings/raw_values.h"

namespace app::settings {

// Withdraw amounts, 1 to 30000.
int _parse_amount(const json& raw, int fallback = 100);
// Store clicks per inventory tab, 1 to 300.
int _parse_clicks(const json& raw, int fallback = 50);
// Hotbar presses, 0 to 50.
int _parse_use_item_times(const json& raw, int fallback = 0);
// Interval minutes, at least 0.1, no upper bound; always finite.
double _parse_minutes_value(const json& raw, double fallback = 30);

// A minute value as shown and saved: an integer when whole (a float when too large for 64 bits),
// else the number itself.
json _format_minutes(const json& raw);
// The text of a minute value in that form: exact digits when whole, else the shortest decimal.
std::string minutes_text(double minutes);
std::string format_minutes_text(const json& raw);
// An interval range as the window list shows it: "30 นาที" when both ends are equal, else
// "20-40 นาที".
std::string minutes_range_text(double low, double high);

// A window name: Unicode white space collapsed to single blanks, none at the start, at most 20
// code points (so it may end in the blank the cut leaves).
std::string _clean_window_name(const json& raw);

}  // namespace app::settings
