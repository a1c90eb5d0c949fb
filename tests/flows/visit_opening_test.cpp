// Whole visits that open the storage where the game may put its windows: the selection dialog
// anywhere its gates allow, the inventory opened over the storage's title.
#include <gtest/gtest.h>

#include "visit_conditions.h"

namespace flows_test {
namespace {

using sim::ClientWindow;

void place_select(sim::GameClientSetup& setup, cv::Point at) { setup.placement.place(ClientWindow::StorageSelect, at); }

class SelectDialogRoad : public ConditionRoad {};
TEST_P(SelectDialogRoad, DoesEverythingAskedAndSaysSo) { road(GetParam()); }

// The corners of the dialog's gates, and a place the "center" region could not hold.
const Condition kSelectDialogPlaces[] = {
    {.name = "SelectAt80x180", .arrange = [](auto& s) { place_select(s, {80, 180}); }, .under_sanitizers = true},
    {.name = "SelectAt520x180", .arrange = [](auto& s) { place_select(s, {520, 180}); }},
    {.name = "SelectAt80x520", .arrange = [](auto& s) { place_select(s, {80, 520}); }},
    {.name = "SelectAt520x520", .arrange = [](auto& s) { place_select(s, {520, 520}); }},
    {.name = "SelectAt435x434", .arrange = [](auto& s) { place_select(s, {435, 434}); }},
};
INSTANTIATE_TEST_SUITE_P(Gates, SelectDialogRoad, ::testing::ValuesIn(kSelectDialogPlaces), condition_name);

const auto inventory_over_the_storage_title = inventory_and_storage_at({200, 100}, {300, 96});

class CoveredStorageRoad : public ConditionRoad {};
TEST_P(CoveredStorageRoad, DoesEverythingAskedAndSaysSo) { road(GetParam()); }

// The inventory opens in front of the storage and hides its title: both count as open. Its rows lie
// under the inventory as well: the storage is raised by its title's free end first, and the drop
// lands on a part of the inventory that the storage leaves in view.
const Condition kCoveredStorage[] = {
    {.name = "InventoryOverTheStorageTitle", .arrange = inventory_over_the_storage_title},
    {.name = "InventoryOverTheStorageTitleDriver", .path = Path::Driver, .arrange = inventory_over_the_storage_title},
    {.name = "InventoryOverTheStorageTitleDriverLag10",
     .path = Path::Driver,
     .lag = 1.0,
     .arrange = inventory_over_the_storage_title},
    {.name = "InventoryOverTheStorageTitleNothingToWithdraw",
     .arrange = inventory_over_the_storage_title,
     .under_sanitizers = true,
     .withdraw = false},
    // Lower down, only the storage's rows below the inventory show: once the two stacks stored
    // fill them, its white panel no longer reads, yet the storage stands open all along. Nothing
    // the withdraw reads places its rows then: no row is ticked.
    {.name = "InventoryOverTheStorageTitleListFilled",
     .arrange = inventory_and_storage_at({219, 260}, {300, 248}),
     .withdraw = false},
};
INSTANTIATE_TEST_SUITE_P(Windows, CoveredStorageRoad, ::testing::ValuesIn(kCoveredStorage), condition_name);

}  // namespace
}  // namespace flows_test
