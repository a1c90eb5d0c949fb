// The memo of searches answers at once a search over pixels it has seen: each timed pass of a
// bench that searches the same frame again starts from an empty memo, so that the figures are
// those of the searches themselves.
#pragma once

#include <benchmark/benchmark.h>

#include "vision/search_memo.h"

namespace bench {

inline void forget_searches_untimed(benchmark::State& state) {
    state.PauseTiming();
    vision::forget_searches();
    state.ResumeTiming();
}

}  // namespace bench
