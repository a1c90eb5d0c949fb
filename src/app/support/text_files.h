// Text as the program writes it into its own files: white space cut at the end, CR LF line ends,
// UTF-8 without a byte-order mark, each file written whole.
#pragma once

#include <filesystem>
#include <string>

namespace app::support {

// The text without the Unicode white space at its end (line breaks included); the rest of the
// bytes stay as they are.
std::string strip_trailing_space(std::string text);

// Every line feed written as CR LF; a CR LF already there stays one line end.
std::string with_crlf(const std::string& text);

// Writes `text` with CR LF line ends as the whole file; a BotError names the path on failure.
void write_text_file(const std::filesystem::path& path, const std::string& text);

}  // namespace app::support
