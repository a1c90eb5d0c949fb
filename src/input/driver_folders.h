// The folders the driver files live in: the data folder (devices cache, state file, library copy),
// the bundle the program ships with (the driver's files) and the install root (the key scripts).
#pragma once

#include <filesystem>

namespace input {

struct DriverFolders {
    std::filesystem::path data;
    std::filesystem::path bundle;
    std::filesystem::path install;
};

// The program's own folders, unless a ScopedDriverFolders placed them elsewhere. DriverError when
// the data folder cannot be created.
DriverFolders driver_folders();

// Places the driver files in other folders for its lifetime, so a test never touches the
// program's own folder.
class ScopedDriverFolders {
public:
    explicit ScopedDriverFolders(DriverFolders folders);
    ~ScopedDriverFolders();
    ScopedDriverFolders(const ScopedDriverFolders&) = delete;
    ScopedDriverFolders& operator=(const ScopedDriverFolders&) = delete;

private:
    DriverFolders previous_;
    bool had_previous_;
};

}  // namespace input
