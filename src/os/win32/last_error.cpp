// The calling thread's last error is Windows' own.
#include "os/types.h"
#include "os/win32/sdk.h"

namespace os {

std::uint32_t get_last_error() { return GetLastError(); }

void set_last_error(std::uint32_t code) { SetLastError(code); }

}  // namespace os
