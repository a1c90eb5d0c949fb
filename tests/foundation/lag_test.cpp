// The lag factor: its worked values, the floor and the cap.
#include "foundation/lag.h"

#include <gtest/gtest.h>

#include "desktop_fixture.h"

namespace foundation::lag {
namespace {

using testing::ScopedSetting;

class Lag : public ::testing::Test {
protected:
    Lag() { reset(); }
    ~Lag() override { reset(); }
};

// Brings the learned factor to `value` through observations, as the flows would.
void learn(double value) {
    reset();
    if (value > 1.0) observe((value - 0.5) / 1.5, 1.0);
}

TEST_F(Lag, WorkedValues) {
    struct Case {
        double from, elapsed, expected, after;
    };
    const Case cases[] = {
        {1.0, 2.5, 2.5, 2.0},   {1.0, 1.6, 2.5, 1.46}, {1.0, 1.5, 2.5, 1.0}, {1.0, 1.0, 2.5, 1.0},
        {2.0, 1.0, 2.5, 1.8},   {2.0, 5.0, 2.5, 3.0},  {2.5, 1.75, 2.5, 2.5}, {2.0, 1.0, 0.0, 2.0},
        {2.0, -1.0, 2.5, 1.8},  // a negative elapsed time counts as a fast answer
    };
    for (const Case& c : cases) {
        learn(c.from);
        ASSERT_DOUBLE_EQ(factor(), c.from);
        observe(c.elapsed, c.expected);
        EXPECT_NEAR(factor(), c.after, 1e-12) << "from " << c.from << " observe(" << c.elapsed << ", " << c.expected << ")";
    }
}

TEST_F(Lag, TimeoutsRaiseByHalfUpToTheCap) {
    note_timeout();
    EXPECT_DOUBLE_EQ(factor(), 1.5);
    note_timeout();
    EXPECT_DOUBLE_EQ(factor(), 2.25);
    note_timeout();
    EXPECT_DOUBLE_EQ(factor(), 3.0);
}

TEST_F(Lag, ScaleUsesTheLargerOfFloorAndLearnedFactor) {
    EXPECT_DOUBLE_EQ(scale(2.0), 2.0);
    {
        const ScopedSetting floor(config::LAG_FACTOR, 1.5);
        EXPECT_DOUBLE_EQ(scale(2.0), 3.0);
        config::LAG_FACTOR.set(5.0);  // a floor above the cap is not limited by it
        EXPECT_DOUBLE_EQ(factor(), 5.0);
        config::LAG_FACTOR.set(0.0);  // zero counts as the floor 1.0
        learn(2.0);
        EXPECT_DOUBLE_EQ(factor(), 2.0);
        reset();
        EXPECT_DOUBLE_EQ(factor(), 1.0);
    }
}

TEST_F(Lag, ALoweredCapTakesEffectAtTheNextRaiseOnly) {
    learn(3.0);
    {
        const ScopedSetting cap(config::LAG_FACTOR_MAX, 2.0);
        EXPECT_DOUBLE_EQ(factor(), 3.0);
        observe(0.5, 2.5);  // the decay branch does not apply the cap
        EXPECT_DOUBLE_EQ(factor(), 2.7);
        observe(2.0, 2.5);
        EXPECT_DOUBLE_EQ(factor(), 2.0);
    }
    learn(3.0);
    const ScopedSetting cap(config::LAG_FACTOR_MAX, 2.0);
    note_timeout();
    EXPECT_DOUBLE_EQ(factor(), 2.0);
}

}  // namespace
}  // namespace foundation::lag
