// A folder packed into a zip archive beside it, for a user to send as one file.
#pragma once

#include <filesystem>
#include <string>

namespace app::support {

// Writes `root / (base + ".zip")` whole and returns its path. The archive holds the folder
// `root / base` as its first entry, then at each level the sub-folders as entries of their own
// and the regular files, each in name order, deflated, with UTF-8 names beginning "base/" and each
// entry dated like its file; symbolic links are left out. A BotError or a file-system error when it
// cannot be made.
std::filesystem::path zip_folder(const std::filesystem::path& root, const std::string& base);

}  // namespace app::support
