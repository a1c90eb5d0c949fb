// Where named mutexes keep their lock files; exposed so tests can check the file's safety.
#pragma once

#include <string>

namespace sim {

// The machine-wide folder of lock files, shared by every user like /tmp.
inline constexpr const char* kMutexFolder = "/tmp/vostrani-mutex";

// The lock file of a named mutex: every name maps to its own file inside kMutexFolder.
std::string mutex_lock_path(const std::string& name);

}  // namespace sim
