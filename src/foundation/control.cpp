// The stop flag: set and cleared by run control, tested by the flows.
#include "foundation/control.h"

#include <atomic>

#include "foundation/errors.h"

namespace foundation::control {

namespace {
std::atomic<bool> stop_flag{false};
}  // namespace

void request_stop() { stop_flag.store(true); }

void reset_stop() { stop_flag.store(false); }

bool stop_requested() { return stop_flag.load(); }

void check_stop() {
    if (stop_flag.load()) throw BotStopped();
}

}  // namespace foundation::control
