// The values item transfer reads at the moment of use: the ticked tabs and rows, the amounts, the
// burst sizes, holds and gaps within their bounds, the next store cell and the drop point.
#include <gtest/gtest.h>

#include <algorithm>

#include "flows/store_loop.h"
#include "flows/store_timing.h"
#include "flows/inventory_tabs.h"
#include "flows/withdraw_targets.h"
#include "foundation/rng.h"
#include "flows_fixture.h"

namespace flows_test {
namespace {

namespace cfg = foundation::config;
using IntList = cfg::IntList;
using IntMap = cfg::IntMap;

TEST(TransferValues, TicksKeepTheirOrderOnceWithinTheirBounds) {
    for (const auto& [configured, tabs] : std::vector<std::pair<IntList, IntList>>{
             {{0, 1, 2, 3}, {0, 1, 2, 3}}, {{2, 0, 2}, {2, 0}}, {{4, -1, 1}, {1}}, {{}, {}}}) {
        ScopedSetting ticked{cfg::STORE_TABS, configured};
        EXPECT_EQ(flows::actions::_selected_store_tabs(), tabs) << ::testing::PrintToString(configured);
    }
    struct Rows {
        IntList configured;
        int count;
        IntList rows;
    };
    for (const Rows& c : std::vector<Rows>{
             {{3, 1, 3, 8, -1}, 7, {3, 1}}, {{0}, 7, {0}}, {{}, 7, {}}, {{0, 2}, 0, {}}, {{6, 7}, 7, {6}}}) {
        ScopedSetting ticked{cfg::STORAGE_WITHDRAW_SLOTS, c.configured};
        ScopedSetting offered{cfg::STORAGE_WITHDRAW_SLOT_COUNT, c.count};
        EXPECT_EQ(flows::actions::_selected_storage_slots(), c.rows) << ::testing::PrintToString(c.configured);
    }
}

TEST(TransferValues, AmountsFallBackAndStayWithinOneAndThirtyThousand) {
    struct Case {
        IntMap amounts;
        int fallback;
        int row;
        int amount;
    };
    for (const Case& c : std::vector<Case>{{{{2, 500}}, 100, 2, 500},
                                           {{{2, 500}}, 40, 1, 40},
                                           {{{1, 0}}, 100, 1, 1},
                                           {{{1, 45000}}, 100, 1, 30000},
                                           {{}, 0, 3, 1},
                                           {{}, 50000, 3, 30000},
                                           {{{0, 100}}, 100, 0, 100}}) {
        ScopedSetting amounts{cfg::STORAGE_WITHDRAW_AMOUNTS, c.amounts};
        ScopedSetting fallback{cfg::STORAGE_WITHDRAW_AMOUNT, c.fallback};
        EXPECT_EQ(flows::actions::_slot_withdraw_amount(c.row), c.amount) << "row " << c.row << " fallback " << c.fallback;
    }
}

TEST(TransferValues, ClickRangesAndBurstSizes) {
    struct Case {
        int min, max;
        std::pair<int, int> range;
    };
    for (const Case& c : std::vector<Case>{{40, 50, {40, 50}},
                                           {60, 45, {45, 60}},
                                           {0, 0, {1, 1}},
                                           {-5, 3, {1, 3}},
                                           {40, 500, {40, 300}},
                                           {500, 500, {300, 300}},
                                           {400, 350, {300, 300}},
                                           {12, 12, {12, 12}}}) {
        ScopedSetting low{cfg::STORE_CLICKS_MIN, c.min};
        ScopedSetting high{cfg::STORE_CLICKS_MAX, c.max};
        EXPECT_EQ(flows::actions::_store_click_range(), c.range) << c.min << ".." << c.max;
        foundation::rng::seed(7);
        std::vector<int> drawn;
        for (int k = 0; k < 300; ++k) drawn.push_back(flows::actions::_random_store_clicks());
        EXPECT_EQ(*std::min_element(drawn.begin(), drawn.end()), c.range.first) << c.min << ".." << c.max;
        EXPECT_EQ(*std::max_element(drawn.begin(), drawn.end()), c.range.second) << c.min << ".." << c.max;
    }
}

TEST(TransferValues, HoldsAndGapsWithinTheirBounds) {
    struct Case {
        double min, max;
        double low, high;  // where every draw lies
    };
    const auto check = [](auto& min_key, auto& max_key, const Case& c, double (*draw)()) {
        ScopedSetting low{min_key, c.min};
        ScopedSetting high{max_key, c.max};
        foundation::rng::seed(11);
        double least = 1, most = 0;
        for (int k = 0; k < 400; ++k) {
            const double v = draw();
            least = std::min(least, v);
            most = std::max(most, v);
        }
        EXPECT_GE(least, c.low - 1e-12) << c.min << ".." << c.max;
        EXPECT_LE(most, c.high + 1e-12) << c.min << ".." << c.max;
        EXPECT_GT(most - least, (c.high - c.low) * 0.9) << "the whole band is drawn";
    };
    for (const Case& c : std::vector<Case>{{0.02, 0.035, 0.02, 0.035},
                                           {0.035, 0.02, 0.02, 0.035},
                                           {0.01, 0.012, 0.012, 0.016},
                                           {0.2, 0.3, 0.05, 0.2}})
        check(cfg::STORE_CLICK_HOLD_MIN, cfg::STORE_CLICK_HOLD_MAX, c, &flows::actions::_store_click_hold);
    for (const Case& c : std::vector<Case>{{0.07, 0.12, 0.07, 0.12}, {0.12, 0.07, 0.07, 0.12}, {0.3, 0.4, 0.18, 0.3}})
        check(cfg::STORE_CLICK_GAP_MIN, cfg::STORE_CLICK_GAP_MAX, c, &flows::actions::_store_click_gap);
    ScopedSetting low{cfg::STORE_CLICK_GAP_MIN, 0.01};
    ScopedSetting high{cfg::STORE_CLICK_GAP_MAX, 0.02};
    EXPECT_EQ(flows::actions::_store_click_gap(), 0.04);
}

TEST(TransferValues, TheNextStoreCellInRowOrder) {
    using Cell = std::optional<std::pair<int, int>>;
    EXPECT_EQ(flows::actions::_next_store_cell(0, 7), (Cell{{1, 0}}));
    EXPECT_EQ(flows::actions::_next_store_cell(2, 3), (Cell{{2, 4}}));
    EXPECT_EQ(flows::actions::_next_store_cell(3, 7), Cell{});
    ScopedSetting cols{cfg::INVENTORY_COLS, 4};
    ScopedSetting rows{cfg::INVENTORY_ROWS, 2};
    EXPECT_EQ(flows::actions::_next_store_cell(0, 3), (Cell{{1, 0}}));
    EXPECT_EQ(flows::actions::_next_store_cell(1, 3), Cell{});
}

class DropPoint : public FlowTest {};

TEST_F(DropPoint, FromTheInventoryTitleOnTheScreenAsTheWindowStandsNow) {
    const auto client = add_client({}, {300, 200});
    const auto window = window_of(client);
    EXPECT_EQ(flows::actions::_inventory_drop_target(window, {40, 120, 280, 20}), (os::Point{442, 428}));
    desktop.move_window(client.hwnd, {500, 100, 1524, 868});
    EXPECT_EQ(flows::actions::_inventory_drop_target(window, {40, 120, 280, 20}), (os::Point{642, 328}));
}

}  // namespace
}  // namespace flows_test
