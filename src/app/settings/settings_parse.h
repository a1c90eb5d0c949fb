// Parsing the settings file's text: in time linear in its size, with the nesting it may hold
// bounded, and numbers beyond a double's range read as null instead of failing the whole text.
#pragma once

#include <optional>
#include <string_view>

#include "foundation/json.h"

namespace app::settings {

// Levels of containers kept, the settings object itself being the first; the program writes three.
inline constexpr int kSettingsDepthLimit = 32;

// The object the text holds, members in the text's order (a repeated key keeps its first place and
// its last value). A member whose value nests deeper than kSettingsDepthLimit is left out, as a
// value of the wrong form for its key; a number beyond a double's range is null. None when the text
// is not JSON or holds no object.
std::optional<foundation::ordered_json> parse_settings_object(std::string_view text);

}  // namespace app::settings
