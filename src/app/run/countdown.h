// The countdown text of the window rows and the start line: [hours:]minutes:seconds.
#pragma once

#include <string>

namespace app::run {

// Whole seconds, at least 0; two digits a field, hours only when there are any (61 -> "01:01",
// 3600 -> "01:00:00").
std::string _format_countdown(double seconds);

}  // namespace app::run
