// Letter-case folding of ASCII letters inside UTF-8 text, and its blanks.
#include "foundation/text.h"

#include <algorithm>
#include <array>

namespace foundation::text {

namespace {

constexpr std::string_view kAsciiBlanks = " \t\n\r\f\v";
// Unicode's White_Space characters beyond ASCII, as UTF-8.
constexpr std::array<std::string_view, 19> kWideBlanks{
    "\u0085", "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006",
    "\u2007", "\u2008", "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000"};

}  // namespace

std::string lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::size_t blank_length(std::string_view text, std::size_t at) {
    if (at >= text.size()) return 0;
    if (kAsciiBlanks.find(text[at]) != std::string_view::npos) return 1;
    const std::string_view rest = text.substr(at);
    const auto found = std::find_if(kWideBlanks.begin(), kWideBlanks.end(),
                                    [&](std::string_view blank) { return rest.starts_with(blank); });
    return found == kWideBlanks.end() ? 0 : found->size();
}

std::string strip(const std::string& text) {
    std::size_t first = 0;
    while (const std::size_t blank = blank_length(text, first)) first += blank;
    std::size_t end = text.size();
    while (end > first) {
        // The last character's first byte: UTF-8 continuation bytes are 10xxxxxx.
        std::size_t start = end - 1;
        while (start > first && end - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
        if (blank_length(text, start) != end - start) break;
        end = start;
    }
    return text.substr(first, end - first);
}

}  // namespace foundation::text
