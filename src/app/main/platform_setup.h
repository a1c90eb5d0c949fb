// What the program needs from its platform before it starts, kept for the program's life: away
// from Windows, the simulated desktop with two game clients, shown in a window of its own once the
// program is sure to run; on Windows nothing.
#pragma once

#include <memory>

namespace app {

class PlatformSetup {
public:
    virtual ~PlatformSetup() = default;
    // Shows what the platform shows beside the main window; called once another copy of the
    // program and the input driver have let this one start.
    virtual void show() {}
};

std::unique_ptr<PlatformSetup> set_up_platform();

}  // namespace app
