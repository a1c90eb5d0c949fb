// Template file choice and the decoded-template cache keyed by file identity.
#include "vision/template_store.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <system_error>

#include <opencv2/imgproc.hpp>

#include "foundation/file_io.h"
#include "foundation/paths.h"

namespace vision {

namespace fs = std::filesystem;

const fs::path TEMPLATES_DIR = foundation::paths::bundle_root() / "templates";

fs::path template_path(const std::string& filename, bool bundled) {
    if (!bundled) {
        if (auto user_copy = foundation::paths::find_user_template(filename)) return *user_copy;
    }
    return TEMPLATES_DIR / foundation::files::from_utf8(filename);
}

namespace {

struct FileIdentity {
    std::uintmax_t size = 0;
    fs::file_time_type modified;
    bool operator==(const FileIdentity&) const = default;
};

struct Decoded {
    FileIdentity identity;
    cv::Mat colour;
    cv::Mat grey;
};

std::mutex cache_lock;
std::map<fs::path, Decoded> cache;

std::optional<FileIdentity> identity_of(const fs::path& path) {
    std::error_code error;
    FileIdentity identity;
    identity.size = fs::file_size(path, error);
    if (error) return std::nullopt;
    identity.modified = fs::last_write_time(path, error);
    if (error) return std::nullopt;
    return identity;
}

std::optional<Decoded> decoded(const fs::path& path) {
    const auto identity = identity_of(path);
    if (!identity) return std::nullopt;
    {
        std::lock_guard lock(cache_lock);
        const auto kept = cache.find(path);
        if (kept != cache.end() && kept->second.identity == *identity) return kept->second;
    }
    // Decoded outside the lock: a slow read on one thread never holds up the other.
    const auto colour = foundation::paths::read_image(path);
    if (!colour || colour->empty()) return std::nullopt;
    Decoded fresh{*identity, *colour, {}};
    cv::cvtColor(fresh.colour, fresh.grey, cv::COLOR_BGR2GRAY);
    // A template of one grey level correlates equally well with everything: unusable, as an
    // unreadable one is.
    double darkest = 0.0, lightest = 0.0;
    cv::minMaxLoc(fresh.grey, &darkest, &lightest);
    if (darkest == lightest) return std::nullopt;
    std::lock_guard lock(cache_lock);
    cache[path] = fresh;
    return fresh;
}

}  // namespace

std::optional<cv::Mat> colour_template(const fs::path& path) {
    auto found = decoded(path);
    if (!found) return std::nullopt;
    return found->colour;
}

std::optional<cv::Mat> grey_template(const fs::path& path) {
    auto found = decoded(path);
    if (!found) return std::nullopt;
    return found->grey;
}

}  // namespace vision
