// Image files read and written through in-memory encoding, so that any path works.
#include "foundation/paths.h"

#include <system_error>

#include <opencv2/imgcodecs.hpp>

#include "foundation/file_io.h"
#include "foundation/text.h"

namespace foundation::paths {

namespace fs = std::filesystem;

namespace {

// The copy of a taught template beside the program, when that is another file.
void mirror_into_install_root(const Path& written) {
    const Path copy = install_root() / "user_templates" / written.filename();
    std::error_code error;
    const Path a = fs::weakly_canonical(fs::absolute(written, error), error);
    if (error) return;
    const Path b = fs::weakly_canonical(copy, error);
    if (error) return;
    if (text::lower(files::to_utf8(a)) == text::lower(files::to_utf8(b))) return;
    const auto bytes = files::read_all(written);
    if (!bytes) return;
    fs::create_directories(copy.parent_path(), error);
    if (error) return;
    files::write_all(copy, *bytes);
}

}  // namespace

std::optional<cv::Mat> read_image(const Path& path, int flags) {
    const auto bytes = files::read_all(path);
    if (!bytes || bytes->empty()) return std::nullopt;
    cv::Mat image;
    try {
        image = cv::imdecode(*bytes, flags);
    } catch (const cv::Exception&) {
        return std::nullopt;
    }
    if (image.empty()) return std::nullopt;
    return image;
}

bool encode_to_file(const Path& path, const cv::Mat& image) {
    std::error_code error;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
    if (error) return false;
    const std::string suffix = path.has_extension() ? files::to_utf8(path.extension()) : ".png";
    std::vector<std::uint8_t> encoded;
    if (!cv::imencode(suffix, image, encoded)) return false;
    return files::write_all(path, encoded);
}

bool write_image(const Path& path, const cv::Mat& image) {
    if (!encode_to_file(path, image)) return false;
    mirror_into_install_root(path);
    return true;
}

}  // namespace foundation::paths
