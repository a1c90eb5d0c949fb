// The process-wide table of simulated system handles.
#include "sim/handles.h"

#include <mutex>
#include <unordered_map>

#include "os/process.h"

namespace sim {
namespace {

struct Table {
    std::mutex lock;
    std::unordered_map<os::Handle, std::shared_ptr<HandleObject>> objects;
    os::Handle next = 0x1000;
};

Table& table() {
    static Table instance;
    return instance;
}

}  // namespace

os::Handle add_handle(std::shared_ptr<HandleObject> object) {
    Table& t = table();
    std::lock_guard guard(t.lock);
    os::Handle handle = t.next;
    t.next += 4;
    t.objects.emplace(handle, std::move(object));
    return handle;
}

std::shared_ptr<HandleObject> find_handle(os::Handle handle) {
    Table& t = table();
    std::lock_guard guard(t.lock);
    auto it = t.objects.find(handle);
    return it == t.objects.end() ? nullptr : it->second;
}

bool remove_handle(os::Handle handle) {
    std::shared_ptr<HandleObject> doomed;  // released outside the lock
    Table& t = table();
    std::lock_guard guard(t.lock);
    auto it = t.objects.find(handle);
    if (it == t.objects.end()) return false;
    doomed = std::move(it->second);
    t.objects.erase(it);
    return true;
}

}  // namespace sim

namespace os {

bool close_handle(Handle handle) {
    if (!sim::remove_handle(handle)) {
        set_last_error(ERROR_INVALID_HANDLE);
        return false;
    }
    return true;
}

}  // namespace os
