// Whole visits on a client whose windows drift from the templates' art (a tint, heavier text) and
// whose game notices pop up in the middle of the visit: the road still stores, withdraws and
// closes, and its result says what the game did.
#include <gtest/gtest.h>

#include <random>
#include <vector>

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

// One moment drawn with a fixed seed in each quarter of the visit's first 24 s of virtual time (its
// clock starts at 1000): the notices delay the steps they swallow, so that is the whole visit.
std::vector<double> drift_notice_moments() {
    std::mt19937 draw(23);
    std::vector<double> at;
    for (int quarter = 0; quarter < 4; ++quarter)
        at.push_back(1000.5 + 6.0 * (quarter + static_cast<double>(draw()) / 4294967296.0));
    return at;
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
    {"NoticesAtRandomMoments", Path::SystemQueue, 0.3, 1, [](auto&) {},
     [](sim::GameClient& c) {
         for (const double at : drift_notice_moments()) c.notice_at(at, "Disconnected from the server.");
     }},
};

INSTANTIATE_TEST_SUITE_P(DriftNotices, DriftNoticeRoad, ::testing::ValuesIn(kDriftNotices), condition_name);

}  // namespace
}  // namespace flows_test
