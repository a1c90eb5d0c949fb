// Time-stamped log lines.
#include "app/support/log_line.h"

#include "app/support/text_files.h"
#include "os/clock.h"

namespace app::support {

std::string log_line(const std::string& message, const std::tm& local) {
    char stamp[16];
    std::strftime(stamp, sizeof stamp, "%H:%M:%S", &local);
    return std::string(stamp) + "  " + strip_trailing_space(message);
}

std::string log_line(const std::string& message) { return log_line(message, os::now().local); }

}  // namespace app::support
