// The install root, the data folder decided once per process, screenshots and user templates.
#include "foundation/paths.h"

#include <algorithm>
#include <mutex>
#include <system_error>

#include "foundation/config.h"
#include "foundation/file_io.h"
#include "foundation/text.h"
#include "os/file.h"
#include "os/process.h"
#include "os/system.h"

namespace foundation::paths {

namespace fs = std::filesystem;

namespace {

constexpr const char* kUserTemplates = "user_templates";
constexpr const char* kScreenshots = "screenshots";
constexpr const char* kPerUserFolder = "VostraniBot";
constexpr const char* kProbeFile = ".vos_write_ok";

Path safe_resolve(const Path& path) {
    std::error_code error;
    Path resolved = fs::canonical(path, error);
    return error ? path : resolved;
}

std::mutex data_root_lock;
std::optional<Path> decided_data_root;

}  // namespace

Path install_root() {
    const Path program = files::from_utf8(os::get_module_file_name());
    std::error_code error;
    const Path absolute = fs::absolute(program, error);
    return safe_resolve(error ? program : absolute).parent_path();
}

Path bundle_root() { return install_root(); }

bool drive_exists(const Path& path) {
    if (!path.has_root_name()) return true;
    std::error_code error;
    const bool exists = fs::exists(path.root_name() / path.root_directory(), error);
    return !error && exists;
}

namespace {

// The writable test: creates the folder, writes and deletes a probe file in it.
bool can_write_dir(const Path& folder) {
    if (!drive_exists(folder)) return false;
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return false;
    // Written in place, not through a temporary file, so that two tests of one folder at the same
    // time cannot fail each other.
    const Path probe = folder / kProbeFile;
    const os::Handle file = os::create_file(files::to_utf8(probe), os::GENERIC_WRITE,
                                            os::FILE_SHARE_READ | os::FILE_SHARE_WRITE | os::FILE_SHARE_DELETE,
                                            os::CREATE_ALWAYS, os::FILE_ATTRIBUTE_NORMAL);
    if (file == os::INVALID_HANDLE_VALUE) return false;
    std::uint32_t written = 0;
    const bool wrote = os::write_file(file, "1", 1, written) && written == 1;
    const bool closed = os::close_handle(file);
    // Once it exists the probe goes, however the write went: a full disk takes the empty file.
    fs::remove(probe, error);
    return wrote && closed && !error;
}

}  // namespace

namespace detail {

Path decide_data_root(const Path& install) {
    if (can_write_dir(install)) return install;
    const Path fallback = fallback_data_root();
    fs::create_directories(fallback);
    return fallback;
}

}  // namespace detail

Path data_root() {
    std::lock_guard lock(data_root_lock);
    if (!decided_data_root) decided_data_root = detail::decide_data_root(install_root());
    return *decided_data_root;
}

Path app_root() { return data_root(); }

Path fallback_data_root() {
    for (const char* variable : {"LOCALAPPDATA", "APPDATA"}) {
        const auto value = os::get_environment_variable(variable);
        if (value && !value->empty()) return files::from_utf8(*value) / kPerUserFolder;
    }
    return files::from_utf8(os::home_folder()) / kPerUserFolder;
}

Path screenshots_setting_dir() {
    const Path setting = files::from_utf8(config::SCREENSHOT_DIR.get());
    if (setting.is_absolute() && drive_exists(setting)) return setting;
    return data_root() / (setting.is_absolute() ? setting.filename() : setting);
}

Path screenshots_dir() {
    const Path candidate = screenshots_setting_dir();
    if (can_write_dir(candidate)) return candidate;
    const Path fallback = screenshots_fallback_dir();
    fs::create_directories(fallback);
    return fallback;
}

Path screenshots_fallback_dir() { return data_root() / kScreenshots; }

Path user_templates_dir() {
    const Path folder = data_root() / kUserTemplates;
    fs::create_directories(folder);
    return folder;
}

std::vector<Path> user_template_roots() {
    std::vector<Path> candidates{data_root() / kUserTemplates, install_root() / kUserTemplates,
                                 fallback_data_root() / kUserTemplates};
    std::error_code error;
    const Path cwd = fs::current_path(error);
    if (!error) candidates.push_back(cwd / kUserTemplates);

    std::vector<Path> roots;
    std::vector<std::string> seen;
    for (const Path& folder : candidates) {
        std::string key = text::lower(files::to_utf8(folder));
        if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
        seen.push_back(std::move(key));
        roots.push_back(folder);
    }
    return roots;
}

std::optional<Path> find_user_template(const std::string& filename) {
    for (const Path& folder : user_template_roots()) {
        const Path file = folder / files::from_utf8(filename);
        std::error_code error;
        if (fs::is_regular_file(file, error)) return file;
    }
    return std::nullopt;
}

Path ensure_writable_cwd() {
    const Path folder = data_root();
    std::error_code ignored;
    fs::current_path(folder, ignored);
    return folder;
}

}  // namespace foundation::paths
