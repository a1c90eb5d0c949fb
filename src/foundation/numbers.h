// Integer results that match arithmetic on unbounded integers: floor division, rounding half to
// even, and real-to-integer conversion that saturates instead of overflowing.
#pragma once

#include <cstdint>

namespace foundation::numbers {

// Quotient rounded toward minus infinity: floor_div(-7, 2) == -4. A zero divisor throws
// std::domain_error; the one quotient that does not fit (INT64_MIN / -1) throws std::overflow_error.
std::int64_t floor_div(std::int64_t a, std::int64_t b);
// The remainder that goes with floor_div: it takes the divisor's sign, floor_mod(-7, 2) == 1.
std::int64_t floor_mod(std::int64_t a, std::int64_t b);

// To the nearest whole number, ties to the even one: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> -0.
// NaN and infinities come back unchanged.
double round_half_even(double x);
// round_half_even made an integer through saturating_int.
std::int64_t round_half_even_int(double x);

// Truncates toward zero; NaN gives 0, values beyond the range give INT64_MAX or INT64_MIN.
std::int64_t saturating_int(double x);

}  // namespace foundation::numbers
