// The points the program derives from the found templates land on what it means to click in the
// simulated client: titles, close crosses and buttons, storage rows, tabs, dialog options and the
// drop point on the inventory.
#include <gtest/gtest.h>

#include "game_client_recognition.h"
#include "game_client_support.h"
#include "sim/game_client.h"
#include "sim/game_client_layout.h"
#include "sim/game_client_reactions.h"
#include "sim/game_client_templates.h"

namespace {

namespace L = sim::client_layout;
using client_test::centre;
using sim::ClientWindow;
using sim::SpotKind;

sim::ClientState state_with(std::vector<ClientWindow> windows) {
    sim::GameClientSetup s;
    s.open_windows = std::move(windows);
    s.chat_open = true;
    return sim::initial_state(s);
}

cv::Mat frame_of(const sim::ClientState& s) {
    sim::GameClientSetup setup;
    setup.open_windows = s.windows;
    setup.chat_open = s.chat_open;
    setup.storage_over_notice = s.storage_over_notice;
    return sim::GameClient(setup).frame();
}

SpotKind at(const sim::ClientState& s, cv::Point p) { return sim::reactions::hit_test(s, {p.x, p.y}).kind; }

// Where the program clicks a found title to take the keyboard from the chat.
cv::Point title_click(const cv::Rect& b) {
    return {b.x + std::min(60, std::max(20, b.width / 3)), b.y + std::max(7, b.height / 2)};
}
// The cross at the right end of a grown title bar.
cv::Point close_point(const cv::Rect& bar) { return {bar.x + bar.width - 6, bar.y + std::max(7, bar.height / 2)}; }

cv::Mat close_template() {
    for (auto& t : sim::render_default_templates())
        if (t.path == "kafra_notice_close.png") return t.image;
    return {};
}

TEST(ClientClickPoints, TitlesAndTheirCrosses) {
    sim::ClientState s = state_with({ClientWindow::Inventory, ClientWindow::Storage});
    cv::Mat frame = frame_of(s);
    EXPECT_EQ(at(s, title_click(L::kInventoryTitleTemplate)), SpotKind::InventoryTitle);
    EXPECT_EQ(at(s, title_click(L::kStorageTitleTemplate)), SpotKind::StorageTitle);
    EXPECT_EQ(at(s, title_click(L::kChatLogTemplate)), SpotKind::ChatLogTitle);
    cv::Rect inventory_bar = client_test::expand_title(frame, L::kInventoryTitleTemplate);
    cv::Rect storage_bar = client_test::expand_title(frame, L::kStorageTitleTemplate);
    EXPECT_EQ(at(s, close_point(inventory_bar)), SpotKind::InventoryCloseX);
    EXPECT_EQ(at(s, close_point(storage_bar)), SpotKind::StorageCloseX);
}

TEST(ClientClickPoints, StorageRowsAndTheirPictureColumn) {
    sim::ClientState s = state_with({ClientWindow::Inventory, ClientWindow::Storage});
    cv::Mat frame = frame_of(s);
    cv::Rect bar = client_test::expand_title(frame, L::kStorageTitleTemplate, 360, 160);
    ASSERT_EQ(bar, cv::Rect(L::kStorage.x, L::kStorage.y, L::kStorage.width, 22));
    int first_cy = bar.y + std::max(18, bar.height + 2) + 16;
    // The picture column: the 28-pixel tiles of the first three rows that look most like pictures.
    int best_x = bar.x + 71;
    double best = 0;
    for (int x = bar.x + 36; x < std::min(frame.cols - 28, bar.x + 100); ++x) {
        double score = 0;
        for (int row = 0; row < 3; ++row) {
            cv::Mat tile = frame(cv::Rect(x, first_cy + 32 * row - 14, 28, 28));
            cv::Scalar mean, dev;
            cv::meanStdDev(tile.reshape(1), mean, dev);
            double sat = cv::mean(client_test::hsv_of(tile))[1];
            if (dev[0] >= 16 || sat >= 18) score += dev[0] + 0.35 * sat;
        }
        if (score > best) {
            best = score;
            best_x = x + 14;
        }
    }
    EXPECT_GE(best_x, L::kStoragePictureX + 4);
    EXPECT_LE(best_x, L::kStoragePictureX + 20);
    for (int row = 0; row < static_cast<int>(s.storage.size()); ++row) {
        sim::Spot spot = sim::reactions::hit_test(s, {best_x, first_cy + 32 * row});
        EXPECT_EQ(spot.kind, SpotKind::StorageRow);
        EXPECT_EQ(spot.index, row);
    }
}

TEST(ClientClickPoints, StorageCloseButtonIsFoundBelowItsTitle) {
    sim::ClientState s = state_with({ClientWindow::Storage});
    cv::Mat frame = frame_of(s);
    cv::Rect bar = client_test::expand_title(frame, L::kStorageTitleTemplate);
    cv::Rect search{bar.x + static_cast<int>(bar.width * 0.62), bar.y + 350,
                    std::max(70, static_cast<int>(bar.width * 0.42)), 140};
    cv::Rect area = cv::Rect(search.x - 12, search.y - 12, search.width + 24, search.height + 24) &
                    cv::Rect(0, 0, frame.cols, frame.rows);
    client_test::Match m = client_test::match(frame(area), close_template(), 0.78, "", 12, 10);
    ASSERT_TRUE(m.found);
    cv::Point c = centre(*m.box) + area.tl();
    EXPECT_GT(m.box->y + area.y, bar.y + 200);
    EXPECT_EQ(at(s, c), SpotKind::StorageCloseButton);
    // without a match the program clicks a fixed point near the bottom right
    EXPECT_EQ(at(s, {bar.x + static_cast<int>(bar.width * 0.9), bar.y + 440}), SpotKind::StorageCloseButton);
}

TEST(ClientClickPoints, KafraNoticeCloseAndRaisePoints) {
    sim::ClientState s = state_with({ClientWindow::Inventory, ClientWindow::Storage, ClientWindow::KafraNotice});
    const cv::Rect& n = L::kKafraNotice;
    EXPECT_EQ(at(s, {n.x + n.width - 22, n.y + n.height - 14}), SpotKind::KafraClose);
    cv::Mat frame = frame_of(s);
    cv::Rect search{n.x + static_cast<int>(n.width * 0.5), n.y + static_cast<int>(n.height * 0.55),
                    static_cast<int>(n.width * 0.55) + 20, static_cast<int>(n.height * 0.5) + 16};
    cv::Rect area = cv::Rect(search.x - 8, search.y - 8, search.width + 16, search.height + 16);
    client_test::Match m = client_test::match(frame(area), close_template(), 0.78, "", 12, 10);
    ASSERT_TRUE(m.found);
    EXPECT_EQ(at(s, centre(*m.box) + area.tl()), SpotKind::KafraClose);

    // With the storage window in front, the notice is raised by a click left of the storage.
    s.storage_over_notice = true;
    s.open(ClientWindow::Storage);
    EXPECT_EQ(at(s, {n.x + n.width - 22, n.y + n.height - 14}), SpotKind::StorageBody);
    int raise_x = std::max(n.x + 20, std::min(n.x + n.width / 2, L::kStorageTitleTemplate.x - 24));
    EXPECT_EQ(at(s, {raise_x, n.y + static_cast<int>(n.height * 0.42)}), SpotKind::KafraBody);
}

TEST(ClientClickPoints, DialogPointsFromTheirTemplates) {
    sim::ClientState select = state_with({ClientWindow::StorageSelect});
    const cv::Rect& d = L::kStorageSelect;
    auto ratio = [&](double rx, double ry) {
        return cv::Point(static_cast<int>(d.x + d.width * rx), static_cast<int>(d.y + d.height * ry));
    };
    auto spot = [&](cv::Point p) { return sim::reactions::hit_test(select, {p.x, p.y}); };
    EXPECT_EQ(spot(ratio(0.5, 0.3)), (sim::Spot{SpotKind::SelectOption, 0}));
    EXPECT_EQ(spot(ratio(0.5, 0.48)), (sim::Spot{SpotKind::SelectOption, 1}));
    EXPECT_EQ(at(select, ratio(0.7, 0.87)), SpotKind::SelectOk);
    EXPECT_EQ(at(select, ratio(0.87, 0.87)), SpotKind::SelectCancel);

    sim::ClientState quantity = state_with({ClientWindow::Inventory, ClientWindow::Storage, ClientWindow::Quantity});
    EXPECT_EQ(at(quantity, L::kQuantityButtonsTemplate.tl() + cv::Point(18, 14)), SpotKind::QuantityOk);

    sim::ClientState notice = state_with({});
    notice.notices.push_back("Overweight");
    EXPECT_EQ(at(notice, L::kNoticeHeader.tl() + cv::Point(230, 108)), SpotKind::NoticeOk);
    EXPECT_EQ(at(notice, centre(L::kNoticeOk)), SpotKind::NoticeOk);
    EXPECT_EQ(at(notice, centre(L::kStorageTitle)), SpotKind::Blocked);
}

TEST(ClientClickPoints, InventoryTabsDropPointAndButtons) {
    sim::ClientState s = state_with({ClientWindow::Inventory, ClientWindow::Storage});
    cv::Point title = L::kInventoryTitleTemplate.tl();
    int tab = 0;
    for (int cy : {15, 48, 80, 112}) {
        sim::Spot spot = sim::reactions::hit_test(s, {title.x + 11, title.y + 20 + cy});
        EXPECT_EQ(spot, (sim::Spot{SpotKind::InventoryTab, tab}));
        ++tab;
    }
    EXPECT_EQ(at(s, title + cv::Point(102, 108)), SpotKind::InventoryCell);
    EXPECT_EQ(at(s, centre(L::kChatToggle)), SpotKind::ChatToggle);
    EXPECT_EQ(at(s, centre(L::kAutoAttack)), SpotKind::AutoAttack);
}

}  // namespace
