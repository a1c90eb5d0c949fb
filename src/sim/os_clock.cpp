// The boundary's clock: real time, or the desktop's virtual time in tests.
#include "os/clock.h"

#include "sim/desktop.h"

namespace os {

double monotonic() { return sim::current_desktop().monotonic(); }

WallTime now() { return sim::current_desktop().now(); }

void sleep(double seconds) { sim::current_desktop().sleep(seconds); }

}  // namespace os
