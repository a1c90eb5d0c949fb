// The process-wide table of simulated system handles (processes, snapshots, mutexes, hooks,
// libraries); close_handle on any of them ends its object.
#pragma once

#include <memory>

#include "os/types.h"

namespace sim {

class HandleObject {
public:
    virtual ~HandleObject() = default;
};

// Stores the object and hands out a new non-null handle for it.
os::Handle add_handle(std::shared_ptr<HandleObject> object);
// The object behind a handle, null when the handle is unknown or of another kind.
std::shared_ptr<HandleObject> find_handle(os::Handle handle);
template <class T>
std::shared_ptr<T> find_handle_as(os::Handle handle) {
    return std::dynamic_pointer_cast<T>(find_handle(handle));
}
// Drops the table's reference; false when the handle is unknown.
bool remove_handle(os::Handle handle);

}  // namespace sim
