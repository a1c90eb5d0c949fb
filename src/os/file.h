// Files written through the system, so that what is written can be flushed to the disk before
// it takes another file's place. The handle is closed with close_handle.
#pragma once

#include <cstdint>
#include <string>

#include "os/types.h"

namespace os {

inline constexpr std::uint32_t GENERIC_WRITE = 0x40000000;
inline constexpr std::uint32_t FILE_SHARE_READ = 0x1;
inline constexpr std::uint32_t FILE_SHARE_WRITE = 0x2;
inline constexpr std::uint32_t FILE_SHARE_DELETE = 0x4;
inline constexpr std::uint32_t CREATE_NEW = 1;
inline constexpr std::uint32_t CREATE_ALWAYS = 2;
inline constexpr std::uint32_t FILE_ATTRIBUTE_NORMAL = 0x80;
inline constexpr std::uint32_t ERROR_PATH_NOT_FOUND = 3;
inline constexpr std::uint32_t ERROR_WRITE_FAULT = 29;
inline constexpr std::uint32_t ERROR_FILE_EXISTS = 80;
inline constexpr std::uint32_t ERROR_DISK_FULL = 112;

// CreateFileW without security attributes or template file: INVALID_HANDLE_VALUE on failure.
// With CREATE_NEW it fails with ERROR_FILE_EXISTS when the path exists, so the file is the
// caller's own; CREATE_ALWAYS empties a file that exists.
Handle create_file(const std::string& path, std::uint32_t desired_access, std::uint32_t share_mode,
                   std::uint32_t creation_disposition, std::uint32_t flags_and_attributes);
// WriteFile without overlapped I/O; `written` is the count of bytes written.
bool write_file(Handle file, const void* data, std::uint32_t size, std::uint32_t& written);
// FlushFileBuffers: what was written reaches the disk.
bool flush_file_buffers(Handle file);

}  // namespace os
