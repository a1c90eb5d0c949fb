// Whole visits whose withdraw must tell a change of the weight from capture noise and from a
// window raised over the weight strip: the result says a row was taken only when the game gave it.
#include <gtest/gtest.h>

#include "visit_conditions.h"

namespace flows_test {
namespace {

using sim::ClientWindow;
using sim::GameAction;

void refuse_red_potions(sim::GameClient& client) { client.refuse_withdrawal(sim::ItemKind::RedPotion); }

// The inventory low, and the quantity dialog drawn lower still: its buttons below the band where
// they are looked for, so it is never answered, and its body over the slot count but clear of the
// weight read-out.
void quantity_dialog_low_over_the_slot_count(sim::GameClientSetup& setup) {
    setup.placement.place(ClientWindow::Inventory, {150, 300});
    setup.placement.place(ClientWindow::Quantity, {60, 470});
}

// The game closes the inventory as the row is dropped on it; the quantity dialog still asks.
void inventory_closed_by_the_drop(sim::GameClient& client) {
    client.close_after(GameAction::ItemDropped, ClientWindow::Inventory);
}

// The inventory where the weight strip's far end lies under the storage once the drag raises it;
// the storage's rows stay clear of the inventory.
const auto storage_over_the_strip = inventory_and_storage_at({150, 160}, {400, 120});

class WeightCheckRoad : public ConditionRoad {};

TEST_P(WeightCheckRoad, SaysTakenOnlyWhatTheGameGave) { road(GetParam()); }

const Condition kWeightCheckRoads[] = {
    {"Noise2", Path::SystemQueue, 0.3, 2},
    {"Noise2Driver", Path::Driver, 0.3, 2},
    {"Noise3", Path::SystemQueue, 0.3, 3},
    {"Noise3Driver", Path::Driver, 0.3, 3},
    // The quantity dialog closes and nothing moves: nothing may be said taken.
    {"RefusedRowNoise2", Path::SystemQueue, 0.3, 2, [](auto&) {}, refuse_red_potions, false, {}, true, kRowNotTaken},
    {"RefusedRowNoise3Driver", Path::Driver, 0.3, 3, [](auto&) {}, refuse_red_potions, false, {}, true,
     kRowNotTaken},
    {"StorageOverTheWeightStrip", Path::SystemQueue, 0.3, 1, storage_over_the_strip},
    {"StorageOverTheWeightStripRefusedRow", Path::SystemQueue, 0.3, 2, storage_over_the_strip, refuse_red_potions,
     false, {}, true, kRowNotTaken},
    {"StorageBesideTheWeightStrip", Path::SystemQueue, 0.3, 1,
     inventory_and_storage_at({150, 160}, {460, 120}),
     [](auto&) {}, true},
    // The inventory, opened last, lies over the storage's rows: the storage is raised by its title
    // first, and then over the weight strip the change is told by the slot count.
    {"StorageRowsUnderTheInventory", Path::SystemQueue, 0.3, 1,
     inventory_and_storage_at({150, 160}, {300, 120})},
    // A window over a read-out, or a read-out cut where the inventory no longer stands, changes
    // its pixels while nothing arrives: no evidence. The inventory closed by the drop is opened
    // again to see whether the items came.
    {"QuantityDialogOverTheSlotCount", Path::SystemQueue, 0.3, 1, quantity_dialog_low_over_the_slot_count,
     [](auto&) {}, false, {}, true, kRowNotTaken},
    {"InventoryClosedByTheDrop", Path::SystemQueue, 0.3, 1, [](auto&) {}, inventory_closed_by_the_drop},
    {"InventoryClosedByTheDropRefusedRow", Path::SystemQueue, 0.3, 1, [](auto&) {},
     [](sim::GameClient& c) {
         inventory_closed_by_the_drop(c);
         refuse_red_potions(c);
     },
     false, {}, true, kRowNotTaken},
};

INSTANTIATE_TEST_SUITE_P(WeightChecks, WeightCheckRoad, ::testing::ValuesIn(kWeightCheckRoads), condition_name);

}  // namespace
}  // namespace flows_test
