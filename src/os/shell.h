// The clipboard and the system's open action for files.
#pragma once

#include <optional>
#include <string>

namespace os {

bool set_clipboard_text(const std::string& text);
std::optional<std::string> get_clipboard_text();
// ShellExecuteW with the verb "open": a file opens in its program, a folder in the file manager.
bool shell_open(const std::string& path);

}  // namespace os
