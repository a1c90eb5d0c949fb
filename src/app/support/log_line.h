// The form of one log line, as the log view shows it and the log file keeps it.
#pragma once

#include <ctime>
#include <string>

namespace app::support {

// The local time as "%H:%M:%S", two blanks, then the message without the white space at its
// end; white space at its start and line breaks inside it stay, so only its first row is stamped.
std::string log_line(const std::string& message, const std::tm& local);
// The same at the present moment.
std::string log_line(const std::string& message);

}  // namespace app::support
