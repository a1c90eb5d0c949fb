// Whole visits in the conditions a real game shows (lag, capture noise, windows wherever the game
// may put them, tinted art, notices at any moment) on either input path: a road does everything the
// settings ask and its result says exactly what the game says happened.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "sim/game_client.h"
#include "visit_fixture.h"

namespace flows_test {

// How a road in its condition must end, when that is less than everything asked.
struct Outcome {
    bool success;
    const char* message;  // exactly
};

// The end of a visit that stored tab 1 but whose ticked row moved nothing: no success, and no
// withdraw claimed.
inline constexpr Outcome kRowNotTaken{false, "เก็บของเข้าคลังแล้ว 2 ครั้ง ข้าม 3 แท็บ แล้วปิดหน้าต่างทั้งหมดแล้ว และเปิด Auto Battle แล้ว"};

struct Condition {
    const char* name;
    Path path = Path::SystemQueue;
    double lag = 0.3;
    int noise = 1;
    // Where the windows stand and how they look, over the hard client's look.
    std::function<void(sim::GameClientSetup&)> arrange = [](sim::GameClientSetup&) {};
    // What the game does on its own while the visit runs.
    std::function<void(sim::GameClient&)> script = [](sim::GameClient&) {};
    // Recognition runs several times slower under the sanitizers: only a few roads run there.
    bool under_sanitizers = false;
    // What the game gives from the storage row, and so what the result must say was taken.
    std::vector<sim::ItemStack> withdrawn{{sim::ItemKind::RedPotion, 120}};
    // The settings tick storage row 1 to withdraw; false: no row, nothing to withdraw.
    bool withdraw = true;
    // None: everything asked, and success.
    std::optional<Outcome> outcome = std::nullopt;
    // The inventory tabs the settings tick to store, 0-based; everything asked stores all their stacks.
    cfg::IntList tabs{1};
    // Hotbar presses the visit is asked for; all of them reach the game on a road that succeeds.
    std::optional<int> presses = std::nullopt;
};

class ConditionRoad : public VisitTest, public ::testing::WithParamInterface<Condition> {
protected:
    ConditionRoad() : VisitTest(Waits::Program) {}

    // The visit in the condition, on the hard client: it stores the ticked tabs (by default the
    // second, two stacks), withdraws from
    // row 1 when asked what the condition expects the game to give (120 red potions unless it
    // refuses), closes everything and turns auto battle back on, and says so; or it ends as the
    // condition's outcome says, and says only what the game did.
    void road(const Condition& condition);
};

// An arrangement with the inventory's title and the storage's title at these corners.
std::function<void(sim::GameClientSetup&)> inventory_and_storage_at(cv::Point inventory, cv::Point storage);

// The test name of a condition.
std::string condition_name(const ::testing::TestParamInfo<Condition>& info);

}  // namespace flows_test
