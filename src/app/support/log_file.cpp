// Appending to the log file and cutting it back. The cut keeps bytes, not characters: a tail of
// Thai text counted in characters would stay above the limit and rewrite the file at every line.
#include "app/support/log_file.h"

#include <QString>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "app/support/data_paths.h"
#include "app/support/text_files.h"
#include "foundation/file_io.h"

namespace app::support {

namespace fs = std::filesystem;
namespace files = foundation::files;

namespace {

bool continuation_byte(std::uint8_t byte) { return (byte & 0xC0) == 0x80; }

// Where the kept tail of an over-long log begins: the first line start among its last bytes, else
// the first character start, so no line or character is cut when it can be helped.
std::size_t tail_start(const files::Bytes& bytes) {
    std::size_t start = bytes.size() - LOG_MAX_BYTES / 2;
    if (bytes[start - 1] == '\n') return start;
    const auto line_feed = std::find(bytes.begin() + static_cast<std::ptrdiff_t>(start), bytes.end(), '\n');
    const auto after = static_cast<std::size_t>(line_feed - bytes.begin()) + 1;
    if (after < bytes.size()) return after;
    for (int skipped = 0; skipped < 3 && start < bytes.size() && continuation_byte(bytes[start]); ++skipped) ++start;
    return start;
}

// The kept tail as valid UTF-8 with CR LF line ends.
std::string kept_tail(const files::Bytes& bytes) {
    const std::size_t start = tail_start(bytes);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(bytes.data()) + start,
                                           static_cast<qsizetype>(bytes.size() - start));
    return with_crlf(text.toStdString());
}

void append_bytes(const fs::path& path, const std::string& entry) {
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (out) out.write(entry.data(), static_cast<std::streamsize>(entry.size()));
}

}  // namespace

void append_log_line(const std::string& line) {
    const fs::path& path = LOG_PATH();
    const std::string entry = with_crlf(strip_trailing_space(line) + "\n");
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (!error && size > LOG_MAX_BYTES) {
        const auto bytes = files::read_all(path);
        if (!bytes) return;
        if (bytes->size() > LOG_MAX_BYTES) {
            const std::string rewritten = kept_tail(*bytes) + entry;
            files::write_all(path, files::Bytes(rewritten.begin(), rewritten.end()));
            return;
        }
    }
    append_bytes(path, entry);
}

}  // namespace app::support
