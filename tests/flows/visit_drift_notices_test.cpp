// Whole visits on a client whose windows drift from the templates' art (a tint, heavier text) and
// whose game notices pop up in the middle of the visit: the road still stores, withdraws and
// closes, and its result says what the game did.
#include <gtest/gtest.h>

#include <random>
#include <span>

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

// The same tint with the inventory's texts as the templates have them: its pale items (the ore,
// the feather) keep less contrast under it than heavier digits would add.
void drift_tinted_plain_text(sim::GameClientSetup& s) {
    drift_tinted(s);
    s.look.drift[ClientWindow::Inventory].heavy_text = false;
}

constexpr const char* kDriftNotice = "The server restarts in 10 minutes.";

// A game notice a little after a step the game made, its delay drawn between `from` and `to`.
struct Moment {
    GameAction action;
    int occurrence;
    double from;
    double to;
};

// As auto battle went off, while the Kafra notice is closed, after the second stored item, over
// the quantity dialog and as the withdraw ends.
constexpr Moment kSeededMoments[] = {
    {GameAction::AutoBattleToggled, 1, 0.0, 1.0}, {GameAction::StorageOpened, 1, 0.0, 1.0},
    {GameAction::ItemStored, 2, 0.0, 1.0},        {GameAction::ItemDropped, 1, 0.3, 1.5},
    {GameAction::ItemWithdrawn, 1, 0.0, 0.5},
};

// Game notices at the first `count` moments, their delays drawn with a fixed seed. Drawn after the
// game's steps, they fall in the same steps of the visit whatever its pace.
void notices_at_seeded_moments(sim::GameClient& c, std::size_t count) {
    std::mt19937 draw(23);
    for (const Moment& m : std::span(kSeededMoments).first(count)) {
        const double delay = m.from + (m.to - m.from) * (static_cast<double>(draw()) / 4294967296.0);
        c.call_after(m.action, [&c, delay] { c.notice_at(os::monotonic() + delay, "Disconnected from the server."); },
                     m.occurrence);
    }
}

void drift_notices_at_seeded_moments(sim::GameClient& c) { notices_at_seeded_moments(c, std::size(kSeededMoments)); }

// The first two alone: notices the visit confirms between its own steps. On a game that lags the
// third may come right after the look before the withdraw and take the drag, which then ends the
// withdraw as a refusal of the game would.
void drift_notices_before_storing(sim::GameClient& c) { notices_at_seeded_moments(c, 2); }

class DriftNoticeRoad : public ConditionRoad {};

TEST_P(DriftNoticeRoad, DoesEverythingAskedAndSaysSo) { road(GetParam()); }

const Condition kDriftNotices[] = {
    {"TintedWindows", Path::SystemQueue, 0.3, 1, drift_tinted},
    {"TintedWindowsDriver", Path::Driver, 0.3, 1, drift_tinted},
    // The third tab's four stacks, counted before and after their burst with the tint taken off.
    {.name = "TintedInventoryPaleItems", .arrange = drift_tinted_plain_text, .tabs = {2}},
    {"NoticeAfterTheInventoryOpened", Path::SystemQueue, 0.3, 1, [](auto&) {},
     [](sim::GameClient& c) { c.notice_after(GameAction::InventoryOpened, kDriftNotice); }},
    {"NoticeAfterTheSecondStoredItem", Path::SystemQueue, 0.3, 1, [](auto&) {},
     [](sim::GameClient& c) { c.notice_after(GameAction::ItemStored, kDriftNotice, 2); }},
    {"NoticeAfterTheDrop", Path::SystemQueue, 0.3, 1, [](auto&) {},
     [](sim::GameClient& c) { c.notice_after(GameAction::ItemDropped, kDriftNotice); }, true},
    {"NoticesAtSeededMoments", Path::SystemQueue, 0.3, 1, [](auto&) {}, drift_notices_at_seeded_moments},
    // A game that answers a notice's confirm later than the next look: no second click reaches
    // the map once the notice is gone.
    {"NoticesBeforeStoringLag08", Path::SystemQueue, 0.8, 1, [](auto&) {}, drift_notices_before_storing},
    {"NoticesBeforeStoringLag10", Path::SystemQueue, 1.0, 1, [](auto&) {}, drift_notices_before_storing},
    {"NoticesBeforeStoringLag08Driver", Path::Driver, 0.8, 1, [](auto&) {}, drift_notices_before_storing},
    {"NoticesBeforeStoringLag10Driver", Path::Driver, 1.0, 1, [](auto&) {}, drift_notices_before_storing},
    // A notice that takes the rest of a store burst's clicks: the tab's second stack is still stored.
    {"NoticeAfterTheFirstStoredItem", Path::SystemQueue, 0.3, 1, [](auto&) {},
     [](sim::GameClient& c) { c.notice_after(GameAction::ItemStored, kDriftNotice); }},
    // Equipped arrows first in the tab, without the arrow check: the game answers every burst with
    // its box, and the tab it kept from storing is no success.
    {.name = "EquippedArrowsWithoutTheArrowCheck",
     .arrange = [](sim::GameClientSetup& s) { s.inventory[1].front().equipped = true; },
     .outcome = Outcome{false, "เก็บของเข้าคลังแล้ว 0 ครั้ง ข้าม 4 แท็บ แล้วลากยาจากคลังเข้ากระเป๋า 120 ชิ้น "
                               "แล้วปิดหน้าต่างทั้งหมดแล้ว และเปิด Auto Battle แล้ว"}},
    // A notice between two hotbar presses: both presses reach the game.
    {.name = "NoticeBetweenTheHotbarPresses",
     .script = [](sim::GameClient& c) { c.notice_after(GameAction::HotbarUsed, kDriftNotice); },
     .presses = 2},
    // Tabs whose colours tell nothing: the tab switch cannot see a notice swallow its click, so
    // only the notice confirmed before storing lets the ticked tab, and not the one shown, be stored.
    {"NoticeAfterTheInventoryOpenedColourlessTabs", Path::SystemQueue, 0.3, 1, [](auto&) {},
     [](sim::GameClient& c) {
         c.set_tab_icons_colourless();
         c.notice_after(GameAction::InventoryOpened, kDriftNotice);
     }},
    // The storage's title one weight heavier: found only as a weak match, by the closing as well.
    {"StorageTitleHeavier", Path::SystemQueue, 0.3, 1,
     [](sim::GameClientSetup& s) { s.look.drift[ClientWindow::Storage].heavy_text = true; }},
};

INSTANTIATE_TEST_SUITE_P(DriftNotices, DriftNoticeRoad, ::testing::ValuesIn(kDriftNotices), condition_name);

}  // namespace
}  // namespace flows_test
