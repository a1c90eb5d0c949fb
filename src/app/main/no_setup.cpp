// The program's platform on Windows: the real desktop needs nothing before the program starts.
#include "platform_setup.h"

namespace app {

std::unique_ptr<PlatformSetup> set_up_platform() { return std::make_unique<PlatformSetup>(); }

}  // namespace app
