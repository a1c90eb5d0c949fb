// A recursive walk that never fails on a folder it cannot read.
#include "input/file_search.h"

#include <system_error>

#include "foundation/file_io.h"
#include "foundation/text.h"

namespace input {

namespace fs = std::filesystem;

std::vector<fs::path> files_named_below(const fs::path& folder, const std::string& name) {
    using foundation::text::lower;
    std::vector<fs::path> found;
    std::error_code error;
    if (!fs::is_directory(folder, error)) return found;
    const std::string wanted = lower(name);
    fs::recursive_directory_iterator walk(folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && walk != fs::recursive_directory_iterator(); walk.increment(error)) {
        if (lower(foundation::files::to_utf8(walk->path().filename())) == wanted) found.push_back(walk->path());
    }
    return found;
}

}  // namespace input
