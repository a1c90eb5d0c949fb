// The boundary's process functions and the Toolhelp snapshot on the simulated desktop.
#include "os/process.h"

#include "sim/desktop_impl.h"
#include "sim/handles.h"

namespace {

constexpr std::uint32_t ERROR_INSUFFICIENT_BUFFER = 122;
constexpr std::uint32_t ERROR_NO_MORE_FILES = 18;

struct ProcessHandle : sim::HandleObject {
    std::uint32_t pid = 0;
    std::string image_path;
};

struct SnapshotHandle : sim::HandleObject {
    std::vector<os::ProcessEntry> entries;
    std::size_t next = 0;
};

std::string file_name_of(const std::string& path) {
    auto cut = path.find_last_of("\\/");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

}  // namespace

namespace os {

Handle open_process(std::uint32_t access, bool, std::uint32_t pid) {
    auto& d = sim::desk();
    std::lock_guard g(d.m);
    auto it = d.processes.find(pid);
    if (pid == 0 || it == d.processes.end()) {
        set_last_error(ERROR_INVALID_HANDLE);
        return 0;
    }
    const sim::ProcessSpec& spec = it->second.spec;
    bool wants_full = access & (PROCESS_QUERY_INFORMATION | PROCESS_VM_READ);
    if ((wants_full && spec.deny_full_query) || (!wants_full && spec.deny_limited_query)) {
        set_last_error(ERROR_ACCESS_DENIED);
        return 0;
    }
    auto handle = std::make_shared<ProcessHandle>();
    handle->pid = pid;
    handle->image_path = spec.image_path;
    return sim::add_handle(std::move(handle));
}

std::uint32_t get_current_process_id() {
    auto& d = sim::desk();
    std::lock_guard g(d.m);
    return d.own_pid;
}

std::optional<std::string> query_full_process_image_name(Handle process, std::uint32_t, std::uint32_t buffer_chars) {
    auto p = sim::find_handle_as<ProcessHandle>(process);
    if (!p) {
        set_last_error(ERROR_INVALID_HANDLE);
        return std::nullopt;
    }
    if (p->image_path.size() + 1 > buffer_chars) {
        set_last_error(ERROR_INSUFFICIENT_BUFFER);
        return std::nullopt;
    }
    return p->image_path;
}

std::optional<std::string> get_module_file_name_ex(Handle process, Handle module) {
    auto p = sim::find_handle_as<ProcessHandle>(process);
    if (!p || module != 0) {
        set_last_error(ERROR_INVALID_HANDLE);
        return std::nullopt;
    }
    return p->image_path;
}

Handle create_toolhelp32_snapshot(std::uint32_t flags, std::uint32_t) {
    auto& d = sim::desk();
    std::lock_guard g(d.m);
    if (d.snapshot_fails || !(flags & TH32CS_SNAPPROCESS)) {
        set_last_error(ERROR_ACCESS_DENIED);
        return INVALID_HANDLE_VALUE;
    }
    auto snapshot = std::make_shared<SnapshotHandle>();
    for (const auto& [pid, process] : d.processes)
        snapshot->entries.push_back({pid, process.spec.parent_pid, 1, file_name_of(process.spec.image_path)});
    return sim::add_handle(std::move(snapshot));
}

bool process32_first(Handle snapshot, ProcessEntry& entry) {
    auto s = sim::find_handle_as<SnapshotHandle>(snapshot);
    if (!s) {
        set_last_error(ERROR_INVALID_HANDLE);
        return false;
    }
    s->next = 0;
    return process32_next(snapshot, entry);
}

bool process32_next(Handle snapshot, ProcessEntry& entry) {
    auto s = sim::find_handle_as<SnapshotHandle>(snapshot);
    if (!s) {
        set_last_error(ERROR_INVALID_HANDLE);
        return false;
    }
    if (s->next >= s->entries.size()) {
        set_last_error(ERROR_NO_MORE_FILES);
        return false;
    }
    entry = s->entries[s->next++];
    return true;
}

}  // namespace os
