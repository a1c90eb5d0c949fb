// The storage visit as a run calls it: one whole visit of one game window. This is the run's one
// replaceable part; tests put scripted visits in its place.
#pragma once

#include <functional>
#include <string>

#include "foundation/game_window.h"

namespace app::run {

// The three fields of a visit's result that a run reads.
struct VisitOutcome {
    bool success = false;
    std::string message;     // Thai, may be empty
    bool cancelled = false;  // a stop request ended the visit
};

// Runs on the run's worker. A stop inside the visit comes back as a cancelled outcome (or as
// BotStopped); any other error it raises fails only that window.
using Visit =
    std::function<VisitOutcome(const foundation::window::GameWindow& window, bool enable_auto_battle, int use_item_times)>;

// The program's own visit, which every run control starts with (default_visit.cpp).
Visit default_visit();

}  // namespace app::run
