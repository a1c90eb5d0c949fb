// What the program needs from its platform before it starts, kept for the program's life: away
// from Windows, the simulated desktop with two game clients, shown in a window of its own; on
// Windows nothing.
#pragma once

#include <memory>

namespace app {

class PlatformSetup {
public:
    virtual ~PlatformSetup() = default;
};

std::unique_ptr<PlatformSetup> set_up_platform();

}  // namespace app
