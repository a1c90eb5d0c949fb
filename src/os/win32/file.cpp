// Files written through kernel32: CreateFileW, WriteFile and FlushFileBuffers.
#include "os/file.h"

#include "os/win32/sdk.h"
#include "os/win32/utf16.h"

namespace os {

Handle create_file(const std::string& path, std::uint32_t desired_access, std::uint32_t share_mode,
                   std::uint32_t creation_disposition, std::uint32_t flags_and_attributes) {
    return win32::from_native(CreateFileW(win32::widen(path).c_str(), desired_access, share_mode, nullptr,
                                          creation_disposition, flags_and_attributes, nullptr));
}

bool write_file(Handle file, const void* data, std::uint32_t size, std::uint32_t& written) {
    DWORD done = 0;
    const BOOL ok = WriteFile(win32::to_native<HANDLE>(file), data, size, &done, nullptr);
    written = done;
    return ok != FALSE;
}

bool flush_file_buffers(Handle file) { return FlushFileBuffers(win32::to_native<HANDLE>(file)) != FALSE; }

}  // namespace os
