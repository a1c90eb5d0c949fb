// The data folder's files, fixed at first use.
#include "app/support/data_paths.h"

#include "foundation/paths.h"

namespace app::support {

namespace paths = foundation::paths;

const Path& SETTINGS_PATH() {
    static const Path path = paths::app_root() / "ui_settings.json";
    return path;
}

const Path& LOG_PATH() {
    static const Path path = paths::app_root() / "bot.log";
    return path;
}

const Path& SNAPSHOT_DIR() {
    static const Path path = paths::app_root() / "snapshots";
    return path;
}

Path screenshot_dir() { return paths::screenshots_dir(); }

}  // namespace app::support
