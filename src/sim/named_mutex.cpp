// Named mutexes shared by every process of every user, as "Global\" names are on Windows.
// A mutex exists while any handle to it is open: each handle keeps a shared flock on the
// name's lock file, and creation asks for the exclusive lock to learn whether it is the first.
#include "sim/named_mutex.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <memory>

#include "os/system.h"
#include "sim/handles.h"
#include "sim/unique_fd.h"

namespace sim {
namespace {

class NamedMutex : public HandleObject {
public:
    explicit NamedMutex(UniqueFd lock_file) : lock_file_(std::move(lock_file)) {}

private:
    UniqueFd lock_file_;  // closing it drops this handle's share of the mutex
};

bool is_plain(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.' || c == '-';
}

// One file name per mutex name and never "." or "..": '%' and every byte outside the plain
// set become %XX, and the suffix keeps dot-only names ordinary.
std::string lock_file_name(const std::string& name) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string file;
    for (char c : name) {
        if (is_plain(c)) {
            file += c;
        } else {
            auto byte = static_cast<unsigned char>(c);
            file += '%';
            file += hex[byte >> 4];
            file += hex[byte & 0xF];
        }
    }
    return file + ".lock";
}

bool flock_retrying(int fd, int operation) {
    while (::flock(fd, operation) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

// The shared folder, created sticky and world-writable like /tmp; a symlink planted in its
// place is refused.
UniqueFd open_folder() {
    bool created = ::mkdir(kMutexFolder, 0700) == 0;
    UniqueFd folder(::open(kMutexFolder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (folder && created) ::fchmod(folder.get(), 01777);
    return folder;
}

// Opens the lock file without following a symlink and without blocking on a planted FIFO;
// anything but a regular file is refused. Read access is all flock needs, so a new file is
// made readable by every user.
UniqueFd open_lock_file(int folder, const std::string& file_name) {
    constexpr int flags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    UniqueFd file(::openat(folder, file_name.c_str(), flags | O_CREAT | O_EXCL, 0644));
    if (file) {
        ::fchmod(file.get(), 0644);
    } else if (errno == EEXIST) {
        file = UniqueFd(::openat(folder, file_name.c_str(), flags));
    }
    struct stat status {};
    if (file && (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))) return UniqueFd();
    return file;
}

}  // namespace

std::string mutex_lock_path(const std::string& name) {
    return std::string(kMutexFolder) + "/" + lock_file_name(name);
}

}  // namespace sim

namespace os {

Handle create_mutex(bool /*initial_owner*/, const std::string& name) {
    using namespace sim;
    if (name.empty()) {  // an unnamed mutex is never shared, so it never exists already
        set_last_error(ERROR_SUCCESS);
        return add_handle(std::make_shared<NamedMutex>(UniqueFd()));
    }
    UniqueFd folder = open_folder();
    UniqueFd lock_file = folder ? open_lock_file(folder.get(), lock_file_name(name)) : UniqueFd();
    // Creators take turns on the folder's lock, so testing for other holders and joining them
    // happen as one step.
    if (!lock_file || !flock_retrying(folder.get(), LOCK_EX)) {
        set_last_error(ERROR_ACCESS_DENIED);
        return 0;
    }
    bool first = ::flock(lock_file.get(), LOCK_EX | LOCK_NB) == 0;
    ::flock(lock_file.get(), LOCK_SH | LOCK_NB);  // turns ours into a share, or joins the others
    flock_retrying(folder.get(), LOCK_UN);
    Handle handle = add_handle(std::make_shared<NamedMutex>(std::move(lock_file)));
    set_last_error(first ? ERROR_SUCCESS : ERROR_ALREADY_EXISTS);
    return handle;
}

}  // namespace os
