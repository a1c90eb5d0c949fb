// Copies of files that keep their modification time, for diagnostics that date what they carry.
#pragma once

#include <filesystem>

namespace app::support {

// The file's bytes written whole under `to`, dated like `from`; false on any file-system error and
// for anything but a regular file (a symbolic link included).
bool copy_with_times(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace app::support
