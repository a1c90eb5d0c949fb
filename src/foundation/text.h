// Letter-case folding for the system's comparisons of titles, names and paths, and stripping blanks.
#pragma once

#include <string>

namespace foundation::text {

// Lower-cases the ASCII letters; every other byte (Thai included) stays as it is.
std::string lower(std::string text);
std::string upper(std::string text);

// Without the ASCII white space at either end.
std::string strip(const std::string& text);

}  // namespace foundation::text
