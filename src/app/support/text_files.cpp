// White space, line ends and whole text files.
#include "app/support/text_files.h"

#include <QChar>

#include <optional>

#include "foundation/errors.h"
#include "foundation/file_io.h"

namespace app::support {

namespace files = foundation::files;

namespace {

// The code point of bytes [start, end) when they are exactly one well-formed UTF-8 sequence.
std::optional<char32_t> one_code_point(const std::string& text, std::size_t start, std::size_t end) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(start);
    std::size_t length = 0;
    char32_t point = 0;
    if (lead < 0x80) {
        length = 1;
        point = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07;
    }
    if (length == 0 || end - start != length) return std::nullopt;
    for (std::size_t i = start + 1; i < end; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
        point = (point << 6) | (byte(i) & 0x3F);
    }
    return point;
}

}  // namespace

std::string strip_trailing_space(std::string text) {
    std::size_t end = text.size();
    while (end > 0) {
        std::size_t start = end - 1;
        while (start > 0 && end - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
        const std::optional<char32_t> point = one_code_point(text, start, end);
        if (!point || !QChar::isSpace(*point)) break;
        end = start;
    }
    text.resize(end);
    return text;
}

std::string with_crlf(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}

void write_text_file(const std::filesystem::path& path, const std::string& text) {
    const std::string bytes = with_crlf(text);
    if (!files::write_all(path, files::Bytes(bytes.begin(), bytes.end())))
        throw foundation::BotError("เขียนไฟล์ " + files::to_utf8(path) + " ไม่ได้");
}

}  // namespace app::support
