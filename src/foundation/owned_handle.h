// Closes a system handle (process, snapshot) on every way out of the scope that opened it.
#pragma once

#include "os/process.h"

namespace foundation {

class OwnedHandle {
public:
    explicit OwnedHandle(os::Handle handle) : handle_(handle) {}
    ~OwnedHandle() {
        if (valid()) os::close_handle(handle_);
    }
    OwnedHandle(const OwnedHandle&) = delete;
    OwnedHandle& operator=(const OwnedHandle&) = delete;

    os::Handle get() const { return handle_; }
    bool valid() const { return handle_ != 0 && handle_ != os::INVALID_HANDLE_VALUE; }

private:
    os::Handle handle_;
};

}  // namespace foundation
