// The two bodies of the run workers: one storage run over a list of windows, and the schedule loop.
#pragma once

#include <cstdint>
#include <vector>

#include "app/run/run_control.h"

namespace app::run {

// One run: every window in ascending number, each through its switch and its visit; posts exactly
// one _finish_run and leaves the run state idle, the progress sink as it found it and no key held.
void _run_storage(const RunContext& context, std::vector<GameWindow> windows);

// The timer worker: runs the most overdue ticked window, one per run, while timer mode is on, the
// stop event clear and `generation` the current one.
void _loop(const RunContext& context, std::uint64_t generation);

}  // namespace app::run
