// The process-wide generator: bounds, both ends of randint, seeding, and sharing between threads.
#include "foundation/rng.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace foundation::rng {
namespace {

TEST(Rng, UniformStaysWithinBoundsGivenInEitherOrder) {
    for (int i = 0; i < 2000; ++i) {
        const double up = uniform(0.055, 0.11);
        const double down = uniform(0.11, 0.055);
        EXPECT_TRUE(up >= 0.055 && up <= 0.11) << up;
        EXPECT_TRUE(down >= 0.055 && down <= 0.11) << down;
    }
    EXPECT_EQ(uniform(0.3, 0.3), 0.3);
    const double wide = uniform(std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest());
    EXPECT_TRUE(std::isfinite(wide));
}

TEST(Rng, RandintReachesBothEndsAndNothingOutside) {
    std::set<std::int64_t> seen;
    for (int i = 0; i < 2000; ++i) {
        seen.insert(randint(-1, 2));
    }
    EXPECT_EQ(seen, (std::set<std::int64_t>{-1, 0, 1, 2}));
    EXPECT_EQ(randint(7, 7), 7);
    constexpr auto lo = std::numeric_limits<std::int64_t>::min();
    constexpr auto hi = std::numeric_limits<std::int64_t>::max();
    const auto any = randint(lo, hi);
    EXPECT_TRUE(any >= lo && any <= hi);
}

TEST(Rng, RandintRefusesAnEmptyRange) { EXPECT_THROW(randint(3, 2), std::invalid_argument); }

TEST(Rng, SeedRepeatsTheDraws) {
    const auto draw = [] {
        std::vector<double> values;
        for (int i = 0; i < 20; ++i) {
            values.push_back(uniform(0, 1));
            values.push_back(static_cast<double>(randint(0, 1000)));
        }
        return values;
    };
    seed(42);
    const auto first = draw();
    seed(42);
    EXPECT_EQ(draw(), first);
    seed(43);
    EXPECT_NE(draw(), first);
}

// With the generator shared safely, threads drawing at once split one seeded sequence between
// them: no draw lost, none repeated.
TEST(Rng, ThreadsShareOneSequence) {
    constexpr int workers = 4;
    constexpr int draws_each = 5000;
    constexpr std::int64_t range = std::int64_t{1} << 62;

    seed(7);
    std::vector<std::int64_t> sequential;
    for (int i = 0; i < workers * draws_each; ++i) {
        sequential.push_back(randint(0, range));
    }

    seed(7);
    std::vector<std::vector<std::int64_t>> per_thread(workers);
    std::vector<std::thread> threads;
    for (int w = 0; w < workers; ++w) {
        threads.emplace_back([&mine = per_thread[w]] {
            for (int i = 0; i < draws_each; ++i) {
                mine.push_back(randint(0, range));
            }
        });
    }
    for (auto& t : threads) {
        t.join();
    }
    std::vector<std::int64_t> concurrent;
    for (const auto& mine : per_thread) {
        concurrent.insert(concurrent.end(), mine.begin(), mine.end());
    }
    std::sort(sequential.begin(), sequential.end());
    std::sort(concurrent.begin(), concurrent.end());
    EXPECT_EQ(concurrent, sequential);
}

}  // namespace
}  // namespace foundation::rng
