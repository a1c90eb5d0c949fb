// Where the system keeps its files: install root, data folder, screenshots and user templates.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <opencv2/core.hpp>

namespace foundation::paths {

using Path = std::filesystem::path;

// Whether this is the packaged program; the shipped program always is.
constexpr bool is_frozen() { return true; }

// The folder of the program's executable, absolute with links resolved.
Path install_root();
// The read-only files shipped with the program (templates, driver files, scripts).
Path bundle_root();

// The data folder, decided once per process: the install root when it is writable, else the
// per-user folder. A failure to create the per-user folder reaches the caller, nothing cached.
Path data_root();
Path app_root();
// The per-user folder "VostraniBot" under LOCALAPPDATA, else APPDATA, else home; not created.
Path fallback_data_root();
// True when the path names no drive, or when its drive (or share) root exists.
bool drive_exists(const Path& path);

// The screenshots folder, chosen and created afresh on each call: the setting's folder when it
// can be written, else the fallback. Neither of the two below is created.
Path screenshots_dir();
Path screenshots_setting_dir();
Path screenshots_fallback_dir();
// The data folder's "user_templates", created on each call.
Path user_templates_dir();
// Every "user_templates" folder in lookup order, each once; they need not exist.
std::vector<Path> user_template_roots();
// The first existing file of that name in those folders.
std::optional<Path> find_user_template(const std::string& filename);

// Reads and decodes an image file (1: colour BGR, 0: grey); none for a missing, empty or
// undecodable file.
std::optional<cv::Mat> read_image(const Path& path, int flags = 1);
// Encodes (format from the suffix, PNG without one) and writes an image, then mirrors it into
// the install root's "user_templates". An unknown suffix throws cv::Exception.
bool write_image(const Path& path, const cv::Mat& image);
// The same write without the mirror, for images that are not templates (screenshots).
bool encode_to_file(const Path& path, const cv::Mat& image);

// Makes the data folder the working directory and returns it.
Path ensure_writable_cwd();

namespace detail {
// The data folder decision for a given install root; data_root() caches its answer.
Path decide_data_root(const Path& install);
}  // namespace detail

}  // namespace foundation::paths
