// The learned lag factor under its own lock; floor and cap come from the configuration table.
#include "foundation/lag.h"

#include <algorithm>
#include <mutex>

#include "foundation/config.h"

namespace foundation::lag {

namespace {

std::mutex lock;
double learned = 1.0;

double floor_value() {
    const double floor = config::LAG_FACTOR.get();
    return floor == 0.0 ? 1.0 : floor;
}

}  // namespace

double factor() {
    const double floor = floor_value();
    std::lock_guard guard(lock);
    return std::max(floor, learned);
}

double scale(double seconds) { return seconds * factor(); }

void observe(double elapsed, double expected) {
    if (expected <= 0) return;
    const double cap = config::LAG_FACTOR_MAX.get();
    const double ratio = elapsed / expected;
    std::lock_guard guard(lock);
    if (ratio > 0.6)
        learned = std::min(cap, std::max(learned, 0.5 * learned + 1.5 * ratio));
    else
        learned = std::max(1.0, 0.9 * learned);
}

void note_timeout() {
    const double cap = config::LAG_FACTOR_MAX.get();
    std::lock_guard guard(lock);
    learned = std::min(cap, 1.5 * learned);
}

void reset() {
    std::lock_guard guard(lock);
    learned = 1.0;
}

}  // namespace foundation::lag
