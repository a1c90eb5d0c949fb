// Processes: opening them, their image names and the Toolhelp snapshot.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "os/types.h"

namespace os {

inline constexpr std::uint32_t PROCESS_QUERY_INFORMATION = 0x0400;
inline constexpr std::uint32_t PROCESS_VM_READ = 0x0010;
inline constexpr std::uint32_t PROCESS_QUERY_LIMITED_INFORMATION = 0x1000;

Handle open_process(std::uint32_t access, bool inherit, std::uint32_t pid);
bool close_handle(Handle handle);
std::uint32_t get_current_process_id();

// QueryFullProcessImageNameW with a buffer of `buffer_chars`: the full image path.
std::optional<std::string> query_full_process_image_name(Handle process, std::uint32_t flags,
                                                         std::uint32_t buffer_chars = 520);
// GetModuleFileNameExW; module 0 is the process's main module.
std::optional<std::string> get_module_file_name_ex(Handle process, Handle module);

inline constexpr std::uint32_t TH32CS_SNAPPROCESS = 0x00000002;

// What the system uses of PROCESSENTRY32W.
struct ProcessEntry {
    std::uint32_t th32ProcessID = 0;
    std::uint32_t th32ParentProcessID = 0;
    std::uint32_t cntThreads = 0;
    std::string szExeFile;
};

// CreateToolhelp32Snapshot: INVALID_HANDLE_VALUE on failure.
Handle create_toolhelp32_snapshot(std::uint32_t flags, std::uint32_t pid);
bool process32_first(Handle snapshot, ProcessEntry& entry);
bool process32_next(Handle snapshot, ProcessEntry& entry);

}  // namespace os
