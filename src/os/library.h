// Dynamic libraries loaded by path.
#pragma once

#include <string>

#include "os/types.h"

namespace os {

// LoadLibraryW with a full path; 0 when the library cannot be loaded.
Handle load_library(const std::string& path);
// GetProcAddress; null when the library lacks the export.
void* get_proc_address(Handle library, const std::string& name);
bool free_library(Handle library);

}  // namespace os
