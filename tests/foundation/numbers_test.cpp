// Floor division, rounding half to even and saturating conversion against Python's integer results.
#include "foundation/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace foundation::numbers {
namespace {

constexpr auto int_min = std::numeric_limits<std::int64_t>::min();
constexpr auto int_max = std::numeric_limits<std::int64_t>::max();
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

TEST(Numbers, FloorDivisionMatchesPython) {
    struct Case {
        std::int64_t a, b, div, mod;
    };
    const Case cases[] = {
        {7, 2, 3, 1},       {-7, 2, -4, 1},     {7, -2, -4, -1},      {-7, -2, 3, -1},
        {6, 3, 2, 0},       {-6, 3, -2, 0},     {0, -5, 0, 0},        {-1, 8, -1, 7},
        {1, -8, -1, -7},    {int_min, 1, int_min, 0},                 {int_min, 2, int_min / 2, 0},
        {int_min, 3, -3074457345618258603, 1},                        {int_max, -1, -int_max, 0},
        {int_min + 1, -2, 4611686018427387903, -1},                   {int_min, -2, int_max / 2 + 1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(floor_div(c.a, c.b), c.div) << c.a << " // " << c.b;
        EXPECT_EQ(floor_mod(c.a, c.b), c.mod) << c.a << " % " << c.b;
    }
}

TEST(Numbers, FloorDivisionRefusesWhatHasNoResult) {
    EXPECT_THROW(floor_div(1, 0), std::domain_error);
    EXPECT_THROW(floor_mod(1, 0), std::domain_error);
    EXPECT_THROW(floor_div(int_min, -1), std::overflow_error);
    EXPECT_EQ(floor_mod(int_min, -1), 0);
}

TEST(Numbers, RoundHalfEvenMatchesPythonRound) {
    struct Case {
        double x, rounded;
    };
    const Case cases[] = {
        {0.5, 0.0},    {1.5, 2.0},   {2.5, 2.0},   {3.5, 4.0},    {-1.5, -2.0},  {-2.5, -2.0},
        {2.4, 2.0},    {2.6, 3.0},   {-2.6, -3.0}, {7.0, 7.0},    {0.0, 0.0},
        {0.49999999999999994, 0.0},  // floor(x + 0.5) gets this one wrong
        {2.5000000000000004, 3.0},   // just above a tie
        {4503599627370495.5, 4503599627370496.0},
        {4503599627370497.0, 4503599627370497.0},  // whole and odd: x + 0.5 is not representable
    };
    for (const auto& c : cases) {
        EXPECT_EQ(round_half_even(c.x), c.rounded) << c.x;
        EXPECT_EQ(round_half_even_int(c.x), static_cast<std::int64_t>(c.rounded)) << c.x;
    }
}

TEST(Numbers, RoundHalfEvenKeepsSignOfZeroAndNonFiniteValues) {
    EXPECT_TRUE(std::signbit(round_half_even(-0.5)));
    EXPECT_TRUE(std::signbit(round_half_even(-0.4)));
    EXPECT_EQ(round_half_even(inf), inf);
    EXPECT_EQ(round_half_even(-inf), -inf);
    EXPECT_TRUE(std::isnan(round_half_even(nan)));
    EXPECT_EQ(round_half_even_int(-0.5), 0);
    EXPECT_EQ(round_half_even_int(nan), 0);
    EXPECT_EQ(round_half_even_int(1e300), int_max);
    EXPECT_EQ(round_half_even_int(-inf), int_min);
}

TEST(Numbers, SaturatingIntTruncatesAndClamps) {
    struct Case {
        double x;
        std::int64_t expected;
    };
    const Case cases[] = {
        {2.9, 2},
        {-2.9, -2},
        {-0.0, 0},
        {0.999, 0},
        {nan, 0},
        {inf, int_max},
        {-inf, int_min},
        {9223372036854775808.0, int_max},  // 2^63: the first value past the range
        {1e19, int_max},
        {-9223372036854775808.0, int_min},  // -2^63 fits exactly
        {-1e19, int_min},
        {9223372036854774784.0, 9223372036854774784},  // the largest double below 2^63
    };
    for (const auto& c : cases) {
        EXPECT_EQ(saturating_int(c.x), c.expected) << c.x;
    }
}

}  // namespace
}  // namespace foundation::numbers
