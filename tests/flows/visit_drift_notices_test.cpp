// Whole visits on a client whose windows drift from the templates' art (a tint, heavier text) and
// whose game notices pop up in the middle of the visit: the road still stores, withdraws and
// closes, and its result says what the game did.
#include <gtest/gtest.h>

#include <random>

#include "os/clock.h"
#include "visit_conditions.h"

namespace flows_test {
namespace {

using sim::ClientWindow;
using sim::GameAction;

const cv::Scalar kDriftReddish{40, 60, 200};

// Storage, inventory and Kafra notice tinted at the default strength, the inventory's and the
// notice's texts one weight heavier.
void drift_tinted(sim::GameClientSetup& s) {
    for (auto w : {ClientWindow::Storage, ClientWindow::Inventory, ClientWindow::KafraNotice})
        s.look.drift[w].tint = kDriftReddish;
    s.look.drift[ClientWindow::Inventory].heavy_text = true;
    s.look.drift[ClientWindow::KafraNotice].heavy_text = true;
}

constexpr const char* kDriftNotice = "The server restarts in 10 minutes.";

// Game notices at moments drawn with a fixed seed, each a little after a step the game made: as
// auto battle went off, while the Kafra notice is closed, after the second stored item, over the
// quantity dialog and as the withdraw ends. Drawn after the game's steps, they fall in the same
// steps of the visit whatever its pace.
void drift_notices_at_seeded_moments(sim::GameClient& c) {
    std::mt19937 draw(23);
    const auto notice_within = [&](GameAction action, int occurrence, double from, double to) {
        const double delay = from + (to - from) * (static_cast<double>(draw()) / 4294967296.0);
        c.call_after(action, [&c, delay] { c.notice_at(os::monotonic() + delay, "Disconnected from the server."); },
                     occurrence);
    };
    notice_within(GameAction::AutoBattleToggled, 1, 0.0, 1.0);
    notice_within(GameAction::StorageOpened, 1, 0.0, 1.0);
    notice_within(GameAction::ItemStored, 2, 0.0, 1.0);
    notice_within(GameAction::ItemDropped, 1, 0.3, 1.5);
    notice_within(GameAction::ItemWithdrawn, 1, 0.0, 0.5);
}

class DriftNoticeRoad : public ConditionRoad {};

TEST_P(DriftNoticeRoad, DoesEverythingAskedAndSaysSo) { road(GetParam()); }

const Condition kDriftNotices[] = {
    {"TintedWindows", Path::SystemQueue, 0.3, 1, drift_tinted},
    {"TintedWindowsDriver", Path::Driver, 0.3, 1, drift_tinted},
    {"NoticeAfterTheInventoryOpened", Path::SystemQueue, 0.3, 1, [](auto&) {},
     [](sim::GameClient& c) { c.notice_after(GameAction::InventoryOpened, kDriftNotice); }},
    {"NoticeAfterTheSecondStoredItem", Path::SystemQueue, 0.3, 1, [](auto&) {},
     [](sim::GameClient& c) { c.notice_after(GameAction::ItemStored, kDriftNotice, 2); }},
    {"NoticeAfterTheDrop", Path::SystemQueue, 0.3, 1, [](auto&) {},
     [](sim::GameClient& c) { c.notice_after(GameAction::ItemDropped, kDriftNotice); }, true},
    {"NoticesAtSeededMoments", Path::SystemQueue, 0.3, 1, [](auto&) {}, drift_notices_at_seeded_moments},
    // The storage's title one weight heavier: found only as a weak match, by the closing as well.
    {"StorageTitleHeavier", Path::SystemQueue, 0.3, 1,
     [](sim::GameClientSetup& s) { s.look.drift[ClientWindow::Storage].heavy_text = true; }},
};

INSTANTIATE_TEST_SUITE_P(DriftNotices, DriftNoticeRoad, ::testing::ValuesIn(kDriftNotices), condition_name);

}  // namespace
}  // namespace flows_test
