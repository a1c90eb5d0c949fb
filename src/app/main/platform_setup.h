// What the program needs from its platform before it starts, kept for the program's life: away
// from Windows, the simulated desktop with two game clients, shown in a window of its own once the
// program is sure to run, and a one-copy name that a test may choose; on Windows nothing.
#pragma once

#include <memory>
#include <string>

#include "app/run/launch.h"

namespace app {

// Away from Windows, the one-copy name a test gives the program's copy it starts.
inline constexpr const char* kInstanceMutexVariable = "VOSTRANI_INSTANCE_MUTEX";

class PlatformSetup {
public:
    virtual ~PlatformSetup() = default;
    // Shows what the platform shows beside the main window; called once another copy of the
    // program and the input driver have let this one start.
    virtual void show() {}
    // The one-copy name the program claims: the machine-wide one.
    virtual std::string instance_mutex() const { return run::kInstanceMutexName; }
};

std::unique_ptr<PlatformSetup> set_up_platform();

}  // namespace app
