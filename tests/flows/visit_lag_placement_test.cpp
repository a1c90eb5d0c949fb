// Whole visits on a game that answers late, and with the inventory anywhere its gate allows: the
// closing at the end closes what is open, without a click where a window was a moment ago, and
// the result says so only when the game shows it.
#include <gtest/gtest.h>

#include "visit_conditions.h"

namespace flows_test {
namespace {

class LagPlacementRoad : public ConditionRoad {};

TEST_P(LagPlacementRoad, DoesEverythingAskedAndSaysSo) { road(GetParam()); }

const Condition kLagPlacementConditions[] = {
    {"Baseline", Path::SystemQueue, 0.3, 1, [](auto&) {}, [](auto&) {}, true},
    {"BaselineDriver", Path::Driver},
};

INSTANTIATE_TEST_SUITE_P(LagsAndPlaces, LagPlacementRoad, ::testing::ValuesIn(kLagPlacementConditions),
                         condition_name);

}  // namespace
}  // namespace flows_test
