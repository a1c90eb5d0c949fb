// The devices cache: the chosen mouse, the chosen keyboard and the keyboards that accept strokes,
// kept from one run to the next in the data folder.
#pragma once

#include <optional>
#include <vector>

namespace input::interception {

struct CachedDevices {
    std::optional<int> mouse;
    std::optional<int> keyboard;
    std::optional<std::vector<int>> writable_keyboards;
};

// The cache's valid entries; an absent, unreadable or damaged file gives none. A device number
// outside its kind's range (keyboards 1 to 10, mice 11 to 20) counts as absent.
CachedDevices load_cache();

// What to do when the writable list to save is empty.
enum class EmptyWritable { KeepCached, Store };

// Replaces the cache file. An empty (or absent) `writable` list keeps the cached one unless
// `empty` says to store it. Throws BotError when the file cannot be written.
void save_cache(int mouse, int keyboard, const std::optional<std::vector<int>>& writable,
                EmptyWritable empty = EmptyWritable::KeepCached);

}  // namespace input::interception
