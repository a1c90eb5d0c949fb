// Floor division, rounding half to even and saturating conversion.
#include "foundation/numbers.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace foundation::numbers {
namespace {

constexpr auto int_min = std::numeric_limits<std::int64_t>::min();
constexpr auto int_max = std::numeric_limits<std::int64_t>::max();
constexpr double two_to_63 = 9223372036854775808.0;

void require_divisor(std::int64_t b) {
    if (b == 0) {
        throw std::domain_error("integer division by zero");
    }
}

}  // namespace

std::int64_t floor_div(std::int64_t a, std::int64_t b) {
    require_divisor(b);
    if (a == int_min && b == -1) {
        throw std::overflow_error("integer division result does not fit in 64 bits");
    }
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

std::int64_t floor_mod(std::int64_t a, std::int64_t b) {
    require_divisor(b);
    if (b == -1) {
        return 0;  // a % -1 overflows for INT64_MIN
    }
    const std::int64_t r = a % b;
    return (r != 0 && ((r < 0) != (b < 0))) ? r + b : r;
}

double round_half_even(double x) {
    // x - trunc(x) is exact, so only true ties take the even branch; halving a tie is exact too.
    if (std::fabs(x - std::trunc(x)) == 0.5) {
        return 2.0 * std::round(x / 2.0);
    }
    return std::round(x);
}

std::int64_t round_half_even_int(double x) { return saturating_int(round_half_even(x)); }

std::int64_t saturating_int(double x) {
    if (std::isnan(x)) {
        return 0;
    }
    if (x >= two_to_63) {
        return int_max;
    }
    if (x < -two_to_63) {
        return int_min;
    }
    return static_cast<std::int64_t>(x);
}

}  // namespace foundation::numbers
