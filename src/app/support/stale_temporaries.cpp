// The program's folders cleared of the temporary files that ended processes left.
#include "app/support/stale_temporaries.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "app/support/data_paths.h"
#include "foundation/file_io.h"
#include "foundation/paths.h"

namespace app::support {

namespace fs = std::filesystem;
namespace paths = foundation::paths;

namespace {

// The snapshots folder and every folder inside it; links to folders are not followed.
std::vector<fs::path> snapshot_folders() {
    std::vector<fs::path> folders{SNAPSHOT_DIR()};
    std::error_code error;
    for (fs::recursive_directory_iterator entry(SNAPSHOT_DIR(), error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code kind_error;
        if (entry->is_directory(kind_error) && !entry->is_symlink(kind_error)) folders.push_back(entry->path());
    }
    return folders;
}

}  // namespace

void remove_stale_temporaries() {
    try {
        std::vector<fs::path> folders{paths::data_root(), paths::screenshots_setting_dir(),
                                      paths::screenshots_fallback_dir()};
        for (const fs::path& templates : paths::user_template_roots()) folders.push_back(templates);
        for (const fs::path& snapshots : snapshot_folders()) folders.push_back(snapshots);
        for (const fs::path& folder : folders) foundation::files::remove_stale_temporaries(folder);
    } catch (const std::exception&) {
        // A folder that cannot be looked at keeps what it holds; the program starts all the same.
    }
}

}  // namespace app::support
