// The archive is built in memory and written through the program's own file writer, so a path
// in any script works the same on every platform and a reader never sees half an archive.
#include "app/support/zip_folder.h"

#include <zip.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <memory>
#include <vector>

#include "foundation/errors.h"
#include "foundation/file_io.h"

namespace app::support {

namespace fs = std::filesystem;
namespace files = foundation::files;

namespace {

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct SourceFreer {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;
using Source = std::unique_ptr<zip_source_t, SourceFreer>;

[[noreturn]] void fail(const std::string& why) { throw foundation::BotError("ทำไฟล์ zip ไม่ได้: " + why); }

std::time_t seconds_since_epoch(fs::file_time_type time) {
    return std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(std::chrono::file_clock::to_sys(time)));
}

class ZipWriter {
public:
    explicit ZipWriter(zip_source_t* buffer) {
        zip_error_t error;
        zip_error_init(&error);
        archive_.reset(zip_open_from_source(buffer, ZIP_TRUNCATE, &error));
        if (!archive_) {
            const std::string why = zip_error_strerror(&error);
            zip_error_fini(&error);
            fail(why);
        }
        zip_source_keep(buffer);  // read back after the archive has been closed into it
    }

    void add_folder(const fs::path& folder, const std::string& name) {
        const zip_int64_t index = zip_dir_add(archive_.get(), name.c_str(), ZIP_FL_ENC_UTF_8);
        if (index < 0) fail(zip_strerror(archive_.get()));
        date(index, folder);
    }

    void add_file(const fs::path& file, const std::string& name) {
        auto bytes = files::read_all(file);
        if (!bytes) fail("อ่าน " + files::to_utf8(file) + " ไม่ได้");
        // The bytes must stay in place until the archive is closed.
        const files::Bytes& kept = contents_.emplace_back(std::move(*bytes));
        Source source(zip_source_buffer(archive_.get(), kept.data(), kept.size(), 0));
        if (!source) fail(zip_strerror(archive_.get()));
        const zip_int64_t index = zip_file_add(archive_.get(), name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
        if (index < 0) fail(zip_strerror(archive_.get()));
        source.release();  // the archive owns it now
        if (zip_set_file_compression(archive_.get(), static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 0) < 0)
            fail(zip_strerror(archive_.get()));
        date(index, file);
    }

    void close() {
        if (zip_close(archive_.get()) < 0) fail(zip_strerror(archive_.get()));
        archive_.release();  // closed, and freed with it
    }

private:
    void date(zip_int64_t index, const fs::path& path) {
        if (zip_file_set_mtime(archive_.get(), static_cast<zip_uint64_t>(index),
                               seconds_since_epoch(fs::last_write_time(path)), 0) < 0)
            fail(zip_strerror(archive_.get()));
    }

    Archive archive_;
    std::deque<files::Bytes> contents_;
};

// Sub-folders first, each level in name order, as a walk from the top lists them. Only folders and
// regular files: a symbolic link would carry what it points at into the archive.
void add_tree(ZipWriter& writer, const fs::path& folder, const std::string& prefix) {
    std::vector<std::pair<std::string, fs::path>> folders;
    std::vector<std::pair<std::string, fs::path>> plain_files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const fs::file_status status = entry.symlink_status();
        if (!fs::is_directory(status) && !fs::is_regular_file(status)) continue;
        auto& list = fs::is_directory(status) ? folders : plain_files;
        list.emplace_back(files::to_utf8(entry.path().filename()), entry.path());
    }
    std::sort(folders.begin(), folders.end());
    std::sort(plain_files.begin(), plain_files.end());
    for (const auto& [name, path] : folders) writer.add_folder(path, prefix + name + "/");
    for (const auto& [name, path] : plain_files) writer.add_file(path, prefix + name);
    for (const auto& [name, path] : folders) add_tree(writer, path, prefix + name + "/");
}

files::Bytes read_source(zip_source_t* buffer) {
    if (zip_source_open(buffer) < 0) fail(zip_error_strerror(zip_source_error(buffer)));
    zip_stat_t stat;
    zip_stat_init(&stat);
    files::Bytes bytes;
    if (zip_source_stat(buffer, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE)) {
        bytes.resize(stat.size);
        const zip_int64_t read = zip_source_read(buffer, bytes.data(), bytes.size());
        if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size) bytes.clear();
    }
    zip_source_close(buffer);
    if (bytes.empty()) fail(zip_error_strerror(zip_source_error(buffer)));
    return bytes;
}

}  // namespace

fs::path zip_folder(const fs::path& root, const std::string& base) {
    zip_error_t error;
    zip_error_init(&error);
    Source buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!buffer) {
        const std::string why = zip_error_strerror(&error);
        zip_error_fini(&error);
        fail(why);
    }
    {
        ZipWriter writer(buffer.get());
        const fs::path folder = root / files::from_utf8(base);
        writer.add_folder(folder, base + "/");
        add_tree(writer, folder, base + "/");
        writer.close();
    }
    const fs::path archive = root / files::from_utf8(base + ".zip");
    if (!files::write_all(archive, read_source(buffer.get())))
        throw foundation::BotError("เขียนไฟล์ " + files::to_utf8(archive) + " ไม่ได้");
    return archive;
}

}  // namespace app::support
