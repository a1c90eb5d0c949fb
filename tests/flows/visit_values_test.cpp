// The verdict and message of a completed visit, case by case, and the number of opening attempts
// a time-out gives; no client is needed for either.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "flows/storage_visit.h"

namespace flows_test {
namespace {

using namespace flows::actions;

// A step asked for that the visit could not do, though the message claims none of it.
enum class Undone { nothing, store_without_inventory, tab_not_switched, withdraw_moved_nothing };

struct Ending {
    const char* name;
    bool notice_found, notice_success;
    std::optional<bool> inventory;     // none: never opened
    std::optional<int> stored;         // none: no store report
    int taken;
    std::optional<std::string> lost;
    bool clean;                        // the closing left nothing open; else the inventory stayed
    std::optional<bool> auto_battle;   // none: left alone as asked
    bool success;
    const char* message;
    Undone undone = Undone::nothing;
};

CompletedVisit visit_of(const Ending& e) {
    CompletedVisit visit;
    visit.kafra_notice.found = e.notice_found;
    visit.kafra_notice.success = e.notice_success;
    if (e.inventory) {
        visit.inventory.emplace();
        visit.inventory->success = *e.inventory;
    }
    if (e.stored) {
        visit.store.emplace();
        visit.store->report.stored = *e.stored;
        visit.store->report.success = e.undone != Undone::store_without_inventory;
        if (e.undone == Undone::tab_not_switched)
            visit.store->report.details = std::vector<StoreDetail>{
                {1, "unchecked", std::nullopt, std::nullopt, std::nullopt},
                {2, "tab-not-switched", std::nullopt, std::nullopt, std::nullopt}};
        visit.store->withdrawn.emplace();
        visit.store->withdrawn->taken = e.taken;
        visit.store->withdrawn->success = e.taken > 0;
        // Nothing taken: no row was ticked, unless the withdraw of ticked rows moved nothing.
        if (e.taken == 0 && e.undone != Undone::withdraw_moved_nothing) visit.store->withdrawn->skipped = true;
    }
    visit.closed_ui.closed = {"kafra_storage", "inventory"};
    visit.closed_ui.leftover.inventory = !e.clean;
    if (e.auto_battle) {
        visit.auto_attack.emplace();
        visit.auto_attack->success = *e.auto_battle;
    }
    return visit;
}

class VisitEnding : public ::testing::TestWithParam<Ending> {};

TEST_P(VisitEnding, VerdictAndMessage) {
    const Ending& e = GetParam();
    const StorageVisitResult result = _completed_result(visit_of(e), e.lost);
    EXPECT_EQ(result.message, e.message);
    EXPECT_EQ(result.success, e.success);
    EXPECT_FALSE(result.cancelled);
    EXPECT_EQ(result.to_json()["message"], e.message);
}

// The skipped tabs are counted, so the message writes their number.
INSTANTIATE_TEST_SUITE_P(
    Cases, VisitEnding,
    ::testing::Values(
        Ending{"FullSuccess", true, true, true, 12, 200, std::nullopt, true, true, true,
               "เก็บของเข้าคลังแล้ว 12 ครั้ง ข้าม 0 แท็บ แล้วลากยาจากคลังเข้ากระเป๋า 200 ชิ้น แล้วปิดหน้าต่างทั้งหมดแล้ว และเปิด Auto Battle แล้ว"},
        Ending{"NothingTaken", true, true, true, 3, 0, std::nullopt, true, std::nullopt, true,
               "เก็บของเข้าคลังแล้ว 3 ครั้ง ข้าม 0 แท็บ แล้วปิดหน้าต่างทั้งหมดแล้ว ไม่ได้เปิด Auto Battle"},
        Ending{"NoticeNotClosed", true, false, std::nullopt, std::nullopt, 0, "storage", true, true, false,
               "ยืนยันภาพหน้าคลังแล้ว แต่ปิดกล่องข้อความไม่สำเร็จ แต่หน้าคลังหลุดกลางทาง เปิดใหม่ครบรอบแล้ว แล้วปิดหน้าต่างทั้งหมดแล้ว และเปิด Auto Battle แล้ว"},
        Ending{"NoticeNeverSeen", false, false, std::nullopt, std::nullopt, 0, "storage", true, true, false,
               "ยืนยันภาพหน้าคลังแล้ว แต่ยังไม่เจอกล่องข้อความ แต่หน้าคลังหลุดกลางทาง เปิดใหม่ครบรอบแล้ว แล้วปิดหน้าต่างทั้งหมดแล้ว และเปิด Auto Battle แล้ว"},
        Ending{"InventoryLost", true, true, false, std::nullopt, 0, "inventory", true, true, false,
               "เปิดคลังแล้ว แต่ยังยืนยันภาพ Inventory ไม่ได้ แต่Inventoryหลุดกลางทาง เปิดใหม่ครบรอบแล้ว แล้วปิดหน้าต่างทั้งหมดแล้ว และเปิด Auto Battle แล้ว"},
        Ending{"LostBeforeStoring", true, true, true, std::nullopt, 0, "storage", true, true, false,
               "เปิดคลังกับ Inventory แล้ว แต่หน้าคลังหลุดกลางทาง เปิดใหม่ครบรอบแล้ว แล้วปิดหน้าต่างทั้งหมดแล้ว และเปิด Auto Battle แล้ว"},
        Ending{"LeftoversRemain", true, true, true, 12, 200, std::nullopt, false, true, false,
               "เก็บของเข้าคลังแล้ว 12 ครั้ง ข้าม 0 แท็บ แล้วลากยาจากคลังเข้ากระเป๋า 200 ชิ้น แต่ยังปิดหน้าต่างไม่หมด และเปิด Auto Battle แล้ว"},
        Ending{"WithdrawMovedNothing", true, true, true, 3, 0, std::nullopt, true, true, false,
               "เก็บของเข้าคลังแล้ว 3 ครั้ง ข้าม 0 แท็บ แล้วปิดหน้าต่างทั้งหมดแล้ว และเปิด Auto Battle แล้ว",
               Undone::withdraw_moved_nothing},
        Ending{"TabNotSwitched", true, true, true, 0, 200, std::nullopt, true, true, false,
               "เก็บของเข้าคลังแล้ว 0 ครั้ง ข้าม 0 แท็บ แล้วลากยาจากคลังเข้ากระเป๋า 200 ชิ้น แล้วปิดหน้าต่างทั้งหมดแล้ว และเปิด Auto Battle แล้ว",
               Undone::tab_not_switched},
        Ending{"StoreFoundNoInventory", true, true, true, 0, 200, std::nullopt, true, true, false,
               "เก็บของเข้าคลังแล้ว 0 ครั้ง ข้าม 0 แท็บ แล้วลากยาจากคลังเข้ากระเป๋า 200 ชิ้น แล้วปิดหน้าต่างทั้งหมดแล้ว และเปิด Auto Battle แล้ว",
               Undone::store_without_inventory},
        Ending{"AutoBattleNotBack", true, true, true, 12, 200, std::nullopt, true, false, false,
               "เก็บของเข้าคลังแล้ว 12 ครั้ง ข้าม 0 แท็บ แล้วลากยาจากคลังเข้ากระเป๋า 200 ชิ้น แล้วปิดหน้าต่างทั้งหมดแล้ว แต่ยังเปิด Auto Battle ไม่สำเร็จ"}),
    [](const auto& info) { return std::string(info.param.name); });

// A closing that closed something but saw a window still open at its final look: whichever window
// stays, the visit is no success and says so.
TEST(VisitClosing, AWindowLeftOpenIsNoSuccess) {
    const Ending all_done{"", true, true, true, 12, 200, std::nullopt, true, true, true, ""};
    for (bool LeftoverFlags::*stays : {&LeftoverFlags::kafra_notice, &LeftoverFlags::storage_select,
                                       &LeftoverFlags::inventory, &LeftoverFlags::kafra_storage}) {
        CompletedVisit visit = visit_of(all_done);
        visit.closed_ui.closed = {"inventory"};
        visit.closed_ui.leftover.*stays = true;
        const StorageVisitResult result = _completed_result(std::move(visit), std::nullopt);
        EXPECT_FALSE(result.success);
        EXPECT_EQ(result.message, "เก็บของเข้าคลังแล้ว 12 ครั้ง ข้าม 0 แท็บ แล้วลากยาจากคลังเข้ากระเป๋า 200 ชิ้น "
                                  "แต่ยังปิดหน้าต่างไม่หมด และเปิด Auto Battle แล้ว");
    }
}

TEST(VisitRecords, RetryAndStoppedShapes) {
    EXPECT_EQ((VisitRetry{"inventory", 30}.to_json().dump()),
              R"({"retry":true,"lost":"inventory","stored":30,"success":false,"message":"คลังหรือ Inventory หลุดกลางทาง"})");
    EXPECT_EQ(StorageVisitResult::stopped().to_json().dump(),
              R"({"success":false,"cancelled":true,"message":"หยุดตามปุ่ม Stop"})");
}

TEST(VisitRecords, TheStoreCarriesItsWithdrawLast) {
    CompletedVisit visit = visit_of({"", true, true, true, 42, 7, std::nullopt, true, true, true, ""});
    const auto store = _completed_result(visit, std::nullopt).to_json()["store"];
    std::vector<std::string> keys;
    for (const auto& [key, value] : store.items()) keys.push_back(key);
    EXPECT_EQ(keys.back(), "withdrawn");
    EXPECT_EQ(store["stored"], 42);
}

TEST(VisitAttempts, ATenthOfTheTimeOutAtLeastThree) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<std::pair<double, std::int64_t>> cases{
        {40, 4}, {25, 3}, {100, 10}, {5, 3}, {39.99, 3}, {-20, 3}, {nan, 3}, {-inf, 3}, {inf, INT64_MAX}};
    for (const auto& [timeout, attempts] : cases) EXPECT_EQ(_open_attempts(timeout), attempts) << timeout;
}

}  // namespace
}  // namespace flows_test
