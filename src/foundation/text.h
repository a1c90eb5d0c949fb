// Letter-case folding for the system's comparisons of titles, names and paths, and the blanks of
// UTF-8 text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace foundation::text {

// Lower-cases the ASCII letters; every other byte (Thai included) stays as it is.
std::string lower(std::string text);
std::string upper(std::string text);

// The length in bytes of the white space character (Unicode's White_Space: the ASCII blanks, the
// no-break spaces, the typographic spaces, the ideographic space and the line separators) that
// starts at `at`; 0 when none does.
std::size_t blank_length(std::string_view text, std::size_t at);

// Without the white space at either end.
std::string strip(const std::string& text);

}  // namespace foundation::text
