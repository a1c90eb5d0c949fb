// Whole-file reads through the standard library's wide-path-aware streams; whole-file writes
// through the system, each to a temporary file of its own that is flushed to the disk and renamed,
// and the clean-up of the temporary files that writes in ended processes left behind.
#include "foundation/file_io.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string_view>
#include <system_error>

#include "os/file.h"
#include "os/process.h"
#include "os/system.h"

namespace foundation::files {

namespace fs = std::filesystem;

namespace {

// A file beside the one it will replace, created for this write alone.
struct Temporary {
    fs::path path;
    os::Handle file = 0;
};

constexpr std::string_view kTemporaryEnd = ".part";
constexpr std::size_t kMarkDigits = 16;

// Drawn once per process from the system's entropy, not the seedable generator: 16 lower-case
// hexadecimal digits.
const std::string& process_mark() {
    static const std::string mark = [] {
        std::random_device entropy;
        const std::uint64_t drawn = (std::uint64_t{entropy()} << 32) ^ entropy();
        char digits[kMarkDigits + 1];
        std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(drawn));
        return std::string(digits);
    }();
    return mark;
}

// Exists while a write of the process with that mark is under way: the clean-up leaves that
// process's temporary files alone. The system ends it with the process, however that ends.
std::string writing_mutex_name(const std::string& mark) { return "Global\\VostraniStorageBot_Writing_" + mark; }

class WritingMark {
public:
    WritingMark() : held_(os::create_mutex(false, writing_mutex_name(process_mark()))) {}
    ~WritingMark() {
        if (held_ != 0) os::close_handle(held_);
    }
    WritingMark(const WritingMark&) = delete;
    WritingMark& operator=(const WritingMark&) = delete;

private:
    os::Handle held_;  // 0 when the system has none to give: the write goes ahead all the same
};

bool is_digits(std::string_view text, bool hexadecimal) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [hexadecimal](char c) {
        return (c >= '0' && c <= '9') || (hexadecimal && c >= 'a' && c <= 'f');
    });
}

// The mark in a name of the form "<name>.<mark>-<count>.part", as create_temporary makes it; none
// for any other name.
std::optional<std::string> temporary_mark(std::string_view name) {
    if (!name.ends_with(kTemporaryEnd)) return std::nullopt;
    name.remove_suffix(kTemporaryEnd.size());
    const std::size_t dash = name.rfind('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const std::string_view count = name.substr(dash + 1);
    if (!is_digits(count, false) || (count.size() > 1 && count.front() == '0')) return std::nullopt;
    name = name.substr(0, dash);
    if (name.size() < kMarkDigits + 2 || name[name.size() - kMarkDigits - 1] != '.') return std::nullopt;
    const std::string_view mark = name.substr(name.size() - kMarkDigits);
    if (!is_digits(mark, true)) return std::nullopt;
    return std::string(mark);
}

// Writers in other processes and on other threads each write a file of their own: the name holds
// the process's mark and a count of its writes, and the file is created only when no file has
// that name.
std::optional<Temporary> create_temporary(const fs::path& path) {
    static std::atomic<std::uint64_t> writes{0};
    constexpr int kNamesTried = 16;
    for (int tried = 0; tried < kNamesTried; ++tried) {
        char suffix[48];
        std::snprintf(suffix, sizeof suffix, ".%s-%llu%s", process_mark().c_str(),
                      static_cast<unsigned long long>(writes.fetch_add(1)), kTemporaryEnd.data());
        fs::path temporary = path;
        temporary += suffix;
        const os::Handle file =
            os::create_file(to_utf8(temporary), os::GENERIC_WRITE, 0, os::CREATE_NEW, os::FILE_ATTRIBUTE_NORMAL);
        if (file != os::INVALID_HANDLE_VALUE) return Temporary{std::move(temporary), file};
        if (os::get_last_error() != os::ERROR_FILE_EXISTS) return std::nullopt;
    }
    return std::nullopt;
}

// All the bytes, then flushed to the disk, so the rename that follows never puts an empty or
// partial file in the old one's place after a power cut.
bool write_through(os::Handle file, const Bytes& bytes) {
    constexpr std::size_t kLargestWrite = std::size_t{1} << 30;
    for (std::size_t done = 0; done < bytes.size();) {
        const auto size = static_cast<std::uint32_t>(std::min(bytes.size() - done, kLargestWrite));
        std::uint32_t written = 0;
        if (!os::write_file(file, bytes.data() + done, size, written) || written == 0) return false;
        done += written;
    }
    return os::flush_file_buffers(file);
}

}  // namespace

fs::path from_utf8(const std::string& text) {
    return fs::path(std::u8string(text.begin(), text.end()));
}

std::string to_utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::optional<Bytes> read_all(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    try {
        Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) return std::nullopt;
        return bytes;
    } catch (const std::ios_base::failure&) {  // a read error, such as a folder opened as a file
        return std::nullopt;
    }
}

bool write_all(const fs::path& path, const Bytes& bytes) {
    const WritingMark writing;
    const std::optional<Temporary> temporary = create_temporary(path);
    if (!temporary) return false;
    const bool written = write_through(temporary->file, bytes);
    const bool closed = os::close_handle(temporary->file);
    std::error_code error;
    if (written && closed) fs::rename(temporary->path, path, error);
    if (!written || !closed || error) {
        std::error_code ignored;
        fs::remove(temporary->path, ignored);
        return false;
    }
    return true;
}

void remove_stale_temporaries(const fs::path& folder) {
    std::map<std::string, std::vector<fs::path>> by_mark;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::optional<std::string> mark = temporary_mark(to_utf8(entry->path().filename()));
        std::error_code kind_error;
        if (mark && fs::is_regular_file(entry->symlink_status(kind_error))) by_mark[*mark].push_back(entry->path());
    }
    for (const auto& [mark, paths] : by_mark) {
        const os::Handle writing = os::create_mutex(false, writing_mutex_name(mark));
        if (writing == 0) continue;  // nothing tells whether a write is under way: kept
        // A mark whose mutex exists has a write under way, which may still rename its file.
        if (os::get_last_error() != os::ERROR_ALREADY_EXISTS) {
            for (const fs::path& path : paths) {
                std::error_code ignored;
                fs::remove(path, ignored);
            }
        }
        os::close_handle(writing);
    }
}

}  // namespace foundation::files
