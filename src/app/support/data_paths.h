// Where the program keeps its own files in the data folder: settings, log and snapshots.
#pragma once

#include <filesystem>

namespace app::support {

using Path = std::filesystem::path;

// Each is joined to the data folder at its first use and kept for the life of the process, so
// nothing decides the data folder while the program's statics are being built.
const Path& SETTINGS_PATH();  // "ui_settings.json"
const Path& LOG_PATH();       // "bot.log"
const Path& SNAPSHOT_DIR();   // "snapshots"

// The screenshots folder, asked afresh at each call.
Path screenshot_dir();

}  // namespace app::support
