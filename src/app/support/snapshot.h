// Snapshots for support: a folder with the machine report, the log, recent screenshots and a
// fresh capture of every game window, and a zip of that folder beside it.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json.h"

namespace app::support {

using foundation::ordered_json;

// Screenshots worth taking along whenever they are among the 24 newest (any letter case).
inline constexpr std::array<std::string_view, 11> USEFUL_SHOTS{
    "live.png",          "storage_withdraw.png",   "storage_withdraw_targets.png", "storage_targets.png",
    "inventory_store.png", "store_first_slot_tab1.png", "quantity_dialog.png",   "quantity_after_drag.png",
    "kafra_wait.png",    "after_confirm.png",      "mouse_calibrate.png",
};

// Whether a storage run is under way: while it is, game windows are not captured, since a
// capture brings windows to the front while the run sends keys to its own.
using BusyCheck = std::function<bool()>;

// Writes the snapshot folder "v<version>_<local time>" under SNAPSHOT_DIR (reused within the
// same second) and its zip, and returns the zip's path. Errors of the folder, the report, the
// text files, the screenshot listing, the window discovery and the zip reach the caller; a log
// file, screenshot or window that cannot be copied or captured is left out.
std::filesystem::path write_snapshot(const std::string& log_text, const ordered_json& settings,
                                     const ordered_json& extra = nullptr, const BusyCheck& busy = {});

// Copies the 12 newest screenshots and the useful ones among the 24 newest into `dest`, dated as
// they were; the names copied, newest first.
std::vector<std::string> _copy_recent_shots(const std::filesystem::path& dest);

}  // namespace app::support
