// The settings file's text: two-space indentation, one member or element a line, non-ASCII as
// itself, no line break after the closing brace.
#pragma once

#include <string>

#include "foundation/json.h"

namespace app::settings {

// `line_end` separates the lines. Inside the four interval maps every number is a minute value:
// whole ones are written as exact integers, others as their shortest decimal.
std::string settings_text(const foundation::ordered_json& data, const std::string& line_end);

// The platform's text line end: CR LF on Windows, LF elsewhere.
const std::string& platform_line_end();

}  // namespace app::settings
