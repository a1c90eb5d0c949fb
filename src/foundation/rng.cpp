// The process-wide generator: a Mersenne twister behind a mutex.
#include "foundation/rng.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <random>
#include <stdexcept>
#include <string>

namespace foundation::rng {
namespace {

struct Shared {
    std::mutex mutex;
    std::mt19937_64 engine{std::random_device{}()};
};

Shared& shared() {
    static Shared instance;
    return instance;
}

// 53 random bits scaled into [0, 1): exact, and the same on every platform for one seed.
double unit() {
    auto& s = shared();
    std::lock_guard lock(s.mutex);
    return static_cast<double>(s.engine() >> 11) * 0x1.0p-53;
}

}  // namespace

double uniform(double a, double b) {
    const double lo = std::min(a, b);
    const double hi = std::max(a, b);
    return std::clamp(std::lerp(lo, hi, unit()), lo, hi);
}

std::int64_t randint(std::int64_t a, std::int64_t b) {
    if (a > b) {
        throw std::invalid_argument("randint: empty range " + std::to_string(a) + ".." + std::to_string(b));
    }
    std::uniform_int_distribution<std::int64_t> pick(a, b);
    auto& s = shared();
    std::lock_guard lock(s.mutex);
    return pick(s.engine);
}

void seed(std::uint64_t value) {
    auto& s = shared();
    std::lock_guard lock(s.mutex);
    s.engine.seed(value);
}

}  // namespace foundation::rng
