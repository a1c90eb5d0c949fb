// The driver files' folders: the foundation's paths, or the ones a test put in their place.
#include "input/driver_folders.h"

#include <mutex>
#include <optional>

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
    return {paths::app_root(), paths::bundle_root(), paths::install_root()};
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
