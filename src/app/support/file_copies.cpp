// Dated copies.
#include "app/support/file_copies.h"

#include <system_error>

#include "foundation/file_io.h"

namespace app::support {

namespace fs = std::filesystem;

bool copy_with_times(const fs::path& from, const fs::path& to) {
    std::error_code error;
    // A link could carry any file of the machine into what the user sends away.
    if (!fs::is_regular_file(fs::symlink_status(from, error))) return false;
    const fs::file_time_type modified = fs::last_write_time(from, error);
    if (error) return false;
    const auto bytes = foundation::files::read_all(from);
    if (!bytes || !foundation::files::write_all(to, *bytes)) return false;
    fs::last_write_time(to, modified, error);
    return !error;
}

}  // namespace app::support
