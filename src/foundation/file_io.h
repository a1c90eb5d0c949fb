// Whole-file reads and writes under any path, and UTF-8 text for paths.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace foundation::files {

using Bytes = std::vector<std::uint8_t>;

// A path from UTF-8 text and back, the same on every platform.
std::filesystem::path from_utf8(const std::string& text);
std::string to_utf8(const std::filesystem::path& path);

// The whole file; empty when it cannot be opened or read.
std::optional<Bytes> read_all(const std::filesystem::path& path);

// Replaces the file with `bytes`, written whole: a temporary file beside it of this write's own,
// flushed to the disk, then a rename, so a reader never sees half a file and two writers at once
// never write into each other's. False on any file-system error; no temporary file stays, unless
// the process ends in the middle.
bool write_all(const std::filesystem::path& path, const Bytes& bytes);

// Removes from the folder (not from its subfolders) the temporary files that writes of ended
// processes left behind: regular files named exactly as write_all names them, and none of a
// process whose write is still under way. Never fails.
void remove_stale_temporaries(const std::filesystem::path& folder);

}  // namespace foundation::files
