// Whole visits through the open checks, the retries and the notice that would not close: the game
// closes the storage at the worst moments, or keeps its Kafra notice over the storage's title.
#include <gtest/gtest.h>

#include "visit_conditions.h"

namespace flows_test {
namespace {

using sim::ClientWindow;
using sim::GameAction;

class CheckedVisitRoad : public ConditionRoad {};
TEST_P(CheckedVisitRoad, EndsAsTheGameAllowsAndSaysSo) { road(GetParam()); }

const Condition kCheckedVisits[] = {
    // The drop of the withdrawn row closes the storage: the check after the failed withdraw finds
    // it gone and the next cycle withdraws.
    {.name = "StorageClosedByTheWithdrawDrop",
     .script = [](sim::GameClient& c) { c.close_after(GameAction::ItemDropped, ClientWindow::Storage); }},
    // Lost when the inventory opens in the first two cycles, and after storing in the last one,
    // with nothing to withdraw: only the check between storing and withdrawing sees the loss, and
    // the last cycle ends the visit with what it stored instead of retrying.
    {.name = "StorageLostInEveryCycleLastAfterStoring",
     .script =
         [](sim::GameClient& c) {
             c.close_after(GameAction::InventoryOpened, ClientWindow::Storage, 1);
             c.close_after(GameAction::InventoryOpened, ClientWindow::Storage, 2);
             c.close_after(GameAction::ItemStored, ClientWindow::Storage, 2);
         },
     .withdraw = false,
     .outcome = Outcome{false, "เก็บของเข้าคลังแล้ว 2 ครั้ง ข้าม 3 แท็บ แต่หน้าคลังหลุดกลางทาง เปิดใหม่ครบรอบแล้ว "
                               "แล้วปิดหน้าต่างทั้งหมดแล้ว และเปิด Auto Battle แล้ว"}},
    // The Kafra notice stands over the storage's title and ignores its close until the inventory
    // opens: its closing is not confirmed, yet the storage shows open, and the visit counts the
    // notice as dealt with.
    {.name = "KafraNoticeOverTheStorageTitleClosingLate",
     .arrange = [](auto& s) { s.placement.place(ClientWindow::KafraNotice, {560, 80}); },
     .script =
         [](sim::GameClient& c) {
             c.set_close_ignores_clicks(ClientWindow::KafraNotice);
             c.call_after(GameAction::InventoryOpened,
                          [&c] { c.set_close_ignores_clicks(ClientWindow::KafraNotice, false); });
         },
     .under_sanitizers = true,
     .withdraw = false},
};
INSTANTIATE_TEST_SUITE_P(Checks, CheckedVisitRoad, ::testing::ValuesIn(kCheckedVisits), condition_name);

}  // namespace
}  // namespace flows_test
