// The command line that CreateProcessW is given: the program and its arguments quoted so that
// CommandLineToArgvW (and the C runtime's own parser) give each of them back whole.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace os::win32 {

// Empty when a text cannot travel whole: a NUL anywhere, or a double quote in the program's name
// (the first word of a command line knows no escapes).
std::optional<std::wstring> command_line(const std::wstring& program, const std::vector<std::wstring>& args);

}  // namespace os::win32
