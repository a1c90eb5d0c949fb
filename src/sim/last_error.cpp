// The calling thread's last error, kept per thread as GetLastError keeps it.
#include "os/types.h"

namespace os {
namespace {
thread_local std::uint32_t last_error = ERROR_SUCCESS;
}  // namespace

std::uint32_t get_last_error() { return last_error; }

void set_last_error(std::uint32_t code) { last_error = code; }

}  // namespace os
