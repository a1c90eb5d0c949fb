// Files written through the boundary, on the host's own file system: a descriptor behind a
// handle of the simulated handle table. Only what the program asks for is known: a new or
// emptied file opened for writing. A write the desktop's disk has no room for fails.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "os/file.h"
#include "sim/desktop_impl.h"
#include "sim/handles.h"
#include "sim/unique_fd.h"

namespace {

struct FileHandle : sim::HandleObject {
    explicit FileHandle(sim::UniqueFd opened) : fd(std::move(opened)) {}
    sim::UniqueFd fd;
};

constexpr std::uint32_t ERROR_INVALID_PARAMETER = 87;

std::uint32_t create_error(int error) {
    switch (error) {
        case EEXIST: return os::ERROR_FILE_EXISTS;
        case ENOENT:
        case ENOTDIR: return os::ERROR_PATH_NOT_FOUND;
        default: return os::ERROR_ACCESS_DENIED;
    }
}

}  // namespace

namespace os {

Handle create_file(const std::string& path, std::uint32_t desired_access, std::uint32_t, std::uint32_t creation_disposition,
                   std::uint32_t) {
    if (desired_access != GENERIC_WRITE || (creation_disposition != CREATE_NEW && creation_disposition != CREATE_ALWAYS)) {
        set_last_error(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    const int creation = creation_disposition == CREATE_NEW ? O_EXCL : O_TRUNC;
    sim::UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | creation | O_CLOEXEC | O_NOCTTY, 0666));
    if (!fd) {
        set_last_error(create_error(errno));
        return INVALID_HANDLE_VALUE;
    }
    return sim::add_handle(std::make_shared<FileHandle>(std::move(fd)));
}

bool write_file(Handle file, const void* data, std::uint32_t size, std::uint32_t& written) {
    written = 0;
    const auto open = sim::find_handle_as<FileHandle>(file);
    if (!open) {
        set_last_error(ERROR_INVALID_HANDLE);
        return false;
    }
    {
        auto& d = sim::desk();
        std::lock_guard g(d.m);
        if (d.disk_free) {
            if (size > *d.disk_free) {
                set_last_error(ERROR_DISK_FULL);
                return false;
            }
            *d.disk_free -= size;
        }
    }
    const auto* bytes = static_cast<const char*>(data);
    while (written < size) {
        const ssize_t moved = ::write(open->fd.get(), bytes + written, size - written);
        if (moved < 0 && errno == EINTR) continue;
        if (moved <= 0) {
            set_last_error(ERROR_WRITE_FAULT);
            return false;
        }
        written += static_cast<std::uint32_t>(moved);
    }
    return true;
}

bool flush_file_buffers(Handle file) {
    const auto open = sim::find_handle_as<FileHandle>(file);
    if (!open) {
        set_last_error(ERROR_INVALID_HANDLE);
        return false;
    }
    if (::fsync(open->fd.get()) == 0) return true;
    set_last_error(ERROR_WRITE_FAULT);
    return false;
}

}  // namespace os
