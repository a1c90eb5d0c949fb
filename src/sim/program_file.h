// The program's own file as the simulated system reports it: the running executable, unless a test
// placed the program in a folder of its own.
#pragma once

#include <optional>
#include <string>

namespace sim {

// From now on os::get_module_file_name() answers `path`; none gives the running executable again.
// Process-wide, like the answer it replaces.
void set_program_file(std::optional<std::string> path);

}  // namespace sim
