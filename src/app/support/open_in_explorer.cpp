// The system's open action for a path.
#include "app/support/open_in_explorer.h"

#include <system_error>

#include "foundation/errors.h"
#include "foundation/file_io.h"
#include "os/shell.h"

namespace app::support {

void open_in_explorer(const std::filesystem::path& path) {
    std::error_code error;
    const bool exists = std::filesystem::exists(path, error);
    const std::string target = foundation::files::to_utf8(exists ? path : path.parent_path());
    if (!os::shell_open(target)) throw foundation::BotError("เปิด " + target + " ไม่ได้");
}

}  // namespace app::support
