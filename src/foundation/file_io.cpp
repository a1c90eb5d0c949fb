// Whole-file reads through the standard library's wide-path-aware streams; whole-file writes
// through the system, each to a temporary file of its own that is flushed to the disk and renamed.
#include "foundation/file_io.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

#include "os/file.h"
#include "os/process.h"

namespace foundation::files {

namespace fs = std::filesystem;

namespace {

// A file beside the one it will replace, created for this write alone.
struct Temporary {
    fs::path path;
    os::Handle file = 0;
};

// Writers in other processes and on other threads each write a file of their own: the name holds
// a mark drawn once per process (from the system's entropy, not the seedable generator) and a
// count of this process's writes, and the file is created only when no file has that name.
std::optional<Temporary> create_temporary(const fs::path& path) {
    static const std::uint64_t process_mark = [] {
        std::random_device entropy;
        return (std::uint64_t{entropy()} << 32) ^ entropy();
    }();
    static std::atomic<std::uint64_t> writes{0};
    constexpr int kNamesTried = 16;
    for (int tried = 0; tried < kNamesTried; ++tried) {
        char suffix[48];
        std::snprintf(suffix, sizeof suffix, ".%016llx-%llu.part", static_cast<unsigned long long>(process_mark),
                      static_cast<unsigned long long>(writes.fetch_add(1)));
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

}  // namespace foundation::files
