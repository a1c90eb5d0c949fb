// The driver's command line: "status" (the default), "calibrate" and "unstick", each printing one
// JSON document.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace input::interception {

// The executable that runs these commands, as the error texts name it.
inline constexpr const char* kDriverTool = "vostrani-driver";

// Runs the command named by the first argument; 0 with the JSON on `out`, 1 with the error's text
// on `err` and nothing on `out` when the command fails.
int run_driver_command(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace input::interception
