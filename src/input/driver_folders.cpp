// The driver files' folders: the foundation's paths, or the ones a test put in their place.
#include "input/driver_folders.h"

#include <mutex>
#include <optional>

#include "foundation/errors.h"
#include "foundation/file_io.h"
#include "foundation/paths.h"

namespace input {
namespace {
std::mutex folders_lock;
std::optional<DriverFolders> placed;
}  // namespace

DriverFolders driver_folders() {
    {
        std::lock_guard lock(folders_lock);
        if (placed) return *placed;
    }
    namespace paths = foundation::paths;
    try {
        return {paths::app_root(), paths::bundle_root(), paths::install_root()};
    } catch (const std::filesystem::filesystem_error& error) {
        // Without its data folder the driver has no cache and no copy: it is not ready.
        throw foundation::DriverError("สร้างโฟลเดอร์ข้อมูลไม่ได้: " + foundation::files::to_utf8(error.path1()));
    }
}

ScopedDriverFolders::ScopedDriverFolders(DriverFolders folders) {
    std::lock_guard lock(folders_lock);
    had_previous_ = placed.has_value();
    if (had_previous_) previous_ = *placed;
    placed = std::move(folders);
}

ScopedDriverFolders::~ScopedDriverFolders() {
    std::lock_guard lock(folders_lock);
    if (had_previous_)
        placed = previous_;
    else
        placed.reset();
}

}  // namespace input
