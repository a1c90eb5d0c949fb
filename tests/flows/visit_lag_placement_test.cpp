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
    {"Lag05", Path::SystemQueue, 0.5},
    {"Lag10", Path::SystemQueue, 1.0},
    {"Lag15", Path::SystemQueue, 1.5},
    {"Lag05Driver", Path::Driver, 0.5},
    {"Lag10Driver", Path::Driver, 1.0},
    {"Lag15Driver", Path::Driver, 1.5},
    // the inventory anywhere its gate allows (title x 0 to 219, y 100 to 420)
    {"InventoryAt0", Path::SystemQueue, 0.3, 1, inventory_and_storage_at({0, 100}, {320, 100})},
    {"InventoryAt151", Path::SystemQueue, 0.3, 1, inventory_and_storage_at({151, 200}, {470, 120})},
    {"InventoryAt219", Path::SystemQueue, 0.3, 1, inventory_and_storage_at({219, 300}, {540, 120})},
    {"InventoryAt190Low", Path::SystemQueue, 0.3, 1, inventory_and_storage_at({190, 420}, {510, 96})},
};

INSTANTIATE_TEST_SUITE_P(LagsAndPlaces, LagPlacementRoad, ::testing::ValuesIn(kLagPlacementConditions),
                         condition_name);

}  // namespace
}  // namespace flows_test
