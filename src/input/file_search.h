// Finding the driver's files by name anywhere below a folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace input {

// Every file below `folder`, at any depth, whose name is `name` (letter case ignored), in the order
// the walk meets them; nothing when the folder is missing, and unreadable folders are skipped.
std::vector<std::filesystem::path> files_named_below(const std::filesystem::path& folder, const std::string& name);

}  // namespace input
