// Named mutexes shared by every process of every user, as "Global\" names are on Windows.
// A mutex exists while any handle to it is open: each handle keeps a shared flock on the
// name's lock file, and creation asks for the exclusive lock to learn whether it is the first.
// The last handle closed removes the lock file, as Windows forgets a name nobody holds.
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

class NamedMutex : public HandleObject {
public:
    NamedMutex(UniqueFd lock_file, std::string file_name)
        : lock_file_(std::move(lock_file)), file_name_(std::move(file_name)) {}
    ~NamedMutex() override {
        if (lock_file_) remove_when_last();
    }

private:
    // Under the folder's lock, which every opening of a lock file takes too: a handle that gets
    // the exclusive lock is the last, and its file goes unless another has taken the name since.
    void remove_when_last() {
        UniqueFd folder = open_folder();
        if (!folder || !flock_retrying(folder.get(), LOCK_EX)) return;
        struct stat mine {};
        struct stat named {};
        if (::flock(lock_file_.get(), LOCK_EX | LOCK_NB) == 0 && ::fstat(lock_file_.get(), &mine) == 0 &&
            ::fstatat(folder.get(), file_name_.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            mine.st_dev == named.st_dev && mine.st_ino == named.st_ino)
            ::unlinkat(folder.get(), file_name_.c_str(), 0);
        lock_file_ = UniqueFd();
        flock_retrying(folder.get(), LOCK_UN);
    }

    UniqueFd lock_file_;  // closing it drops this handle's share of the mutex
    std::string file_name_;
};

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
        return add_handle(std::make_shared<NamedMutex>(UniqueFd(), std::string()));
    }
    UniqueFd folder = open_folder();
    // Creators and the last handle's removal take turns on the folder's lock, so opening the
    // file, testing for other holders and joining them happen as one step.
    if (!folder || !flock_retrying(folder.get(), LOCK_EX)) {
        set_last_error(ERROR_ACCESS_DENIED);
        return 0;
    }
    const std::string file_name = lock_file_name(name);
    UniqueFd lock_file = open_lock_file(folder.get(), file_name);
    if (!lock_file) {
        flock_retrying(folder.get(), LOCK_UN);
        set_last_error(ERROR_ACCESS_DENIED);
        return 0;
    }
    bool first = ::flock(lock_file.get(), LOCK_EX | LOCK_NB) == 0;
    ::flock(lock_file.get(), LOCK_SH | LOCK_NB);  // turns ours into a share, or joins the others
    flock_retrying(folder.get(), LOCK_UN);
    Handle handle = add_handle(std::make_shared<NamedMutex>(std::move(lock_file), file_name));
    set_last_error(first ? ERROR_SUCCESS : ERROR_ALREADY_EXISTS);
    return handle;
}

}  // namespace os
