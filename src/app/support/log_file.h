// The log file "bot.log": every log line appended, the file cut back once it grows too large.
#pragma once

#include <cstdint>
#include <string>

namespace app::support {

// Above this many bytes the file is cut to the last half of it before the next entry.
inline constexpr std::uintmax_t LOG_MAX_BYTES = 512000;

// Appends the line, white space at its end cut, with CR LF line ends. A file above
// LOG_MAX_BYTES is first replaced whole by its last LOG_MAX_BYTES / 2 bytes from the first line
// start among them, undecodable bytes made U+FFFD. File-system errors are ignored: the entry is
// then missing from the file.
void append_log_line(const std::string& line);

}  // namespace app::support
