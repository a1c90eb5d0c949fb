// Showing a file or folder to the user with the system's open action.
#pragma once

#include <filesystem>

namespace app::support {

// Opens the path, or its parent folder when the path no longer exists. A BotError when the
// system refuses.
void open_in_explorer(const std::filesystem::path& path);

}  // namespace app::support
