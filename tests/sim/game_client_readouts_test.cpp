// The colour and pixel tests by which the program reads the simulated client's state: the
// auto-battle colours, the selected tab, occupied cells, the weight digits, the message box and
// the light panels of the storage and inventory windows.
#include <map>

#include <gtest/gtest.h>

#include "game_client_recognition.h"
#include "game_client_support.h"
#include "sim/game_client.h"
#include "sim/game_client_layout.h"
#include "sim/game_client_templates.h"

namespace {

namespace L = sim::client_layout;
using sim::ClientWindow;
using sim::GameClientSetup;
using sim::ItemKind;
using sim::ItemStack;
using client_test::with;

cv::Mat frame_with(GameClientSetup setup) { return sim::GameClient(setup).frame(); }

const std::map<std::string, cv::Mat>& glyphs() {
    static const std::map<std::string, cv::Mat> all = [] {
        std::map<std::string, cv::Mat> m;
        for (auto& t : sim::render_default_templates())
            if (t.path.rfind("weight_digits/", 0) == 0) m[t.path.substr(14, t.path.size() - 18)] = t.image;
        return m;
    }();
    return all;
}

TEST(ClientReadouts, AutoBattleButtonShowsItsStateInColour) {
    for (bool on : {true, false}) {
        GameClientSetup s;
        s.auto_battle = on;
        cv::Mat button = frame_with(s)(L::kAutoAttack);
        int cyan = client_test::cyan_pixels(button), red = client_test::red_pixels(button);
        if (on) {
            EXPECT_GE(cyan, 40);
            EXPECT_GE(cyan, red);
        } else {
            EXPECT_GE(red, 40);
            EXPECT_GT(red, cyan);
        }
    }
}

TEST(ClientReadouts, OnlyTheSelectedTabIsColoured) {
    for (int tab = 0; tab < L::kTabs; ++tab) {
        GameClientSetup s = with({ClientWindow::Inventory});
        s.inventory_tab = tab;
        cv::Mat frame = frame_with(s);
        // the tab points lie at fixed offsets from the inventory title
        cv::Point title = L::kInventoryTitleTemplate.tl();
        std::vector<int> scores;
        for (int centre : {15, 48, 80, 112})
            scores.push_back(client_test::coloured_pixels(frame, title + cv::Point(11, 20 + centre)));
        EXPECT_GE(scores[tab], 8) << "tab " << tab;
        for (int other = 0; other < L::kTabs; ++other)
            if (other != tab) {
                EXPECT_LE(scores[other] * 3, scores[tab]) << "tab " << tab << " beside " << other;
            }
    }
}

TEST(ClientReadouts, StoreGridCellsReadOccupiedForEveryItemAndEmptyOtherwise) {
    GameClientSetup s = with({ClientWindow::Inventory, ClientWindow::Storage});
    for (int k = 0; k <= static_cast<int>(ItemKind::Feather); ++k)
        s.inventory[2].push_back({static_cast<ItemKind>(k), 3});
    s.inventory_tab = 2;
    int items = static_cast<int>(s.inventory[2].size());
    cv::Mat frame = frame_with(s);
    cv::Rect bar = client_test::expand_title(frame, L::kInventoryTitleTemplate);
    ASSERT_EQ(bar, cv::Rect(L::kInventory.x, L::kInventory.y, L::kInventory.width, 20))
        << "the store grid is placed from the grown title bar";
    for (int i = 0; i < L::kGridCells; ++i) {
        cv::Rect cell{bar.x + 39 + 32 * (i % 8), bar.y + 14 + 32 * (i / 8), 32, 32};
        EXPECT_EQ(cell, L::inventory_cell(i));
        EXPECT_EQ(client_test::slot_has_item(frame(cell)), i < items) << "cell " << i;
    }
}

TEST(ClientReadouts, StoragePicturesAreTexturedTiles) {
    GameClientSetup s = with({ClientWindow::Storage});
    s.storage.clear();
    for (int k = 0; k < L::kStorageVisibleRows; ++k) s.storage.push_back({static_cast<ItemKind>(k), 1});
    cv::Mat frame = frame_with(s);
    for (int k = 0; k < L::kStorageVisibleRows; ++k)
        EXPECT_TRUE(client_test::slot_has_item(frame(L::storage_picture(k)))) << "row " << k;
}

// The weight strip is read where the program looks when no strip template was taught: a fixed
// region below the inventory title, less the scale icon's columns.
TEST(ClientReadouts, WeightDigitsReadBackAsShown) {
    for (auto [current, most] : {std::pair{10355, 24300}, {0, 24300}, {1111, 1111}, {987654, 999999}, {7, 80}}) {
        GameClientSetup s = with({ClientWindow::Inventory});
        s.weight = current;
        s.weight_max = most;
        cv::Mat frame = frame_with(s);
        cv::Rect title = L::kInventoryTitleTemplate;
        int width = std::min(116, std::max(40, title.width - 168 - 2));
        cv::Mat crop = frame(cv::Rect(title.x + 168, title.y + 165, width, 17));
        ASSERT_GT(crop.cols, 22 + 40);
        cv::Mat digits = crop.colRange(22, crop.cols);
        EXPECT_EQ(client_test::read_weight(digits, glyphs()), std::to_string(current) + "/" + std::to_string(most));
    }
}

TEST(ClientReadouts, GlyphsAreInkImagesOfOneHeight) {
    ASSERT_EQ(glyphs().size(), 11u);
    for (const auto& [name, g] : glyphs()) {
        EXPECT_EQ(g.type(), CV_8UC1) << name;
        EXPECT_EQ(g.rows, 7) << name;
        EXPECT_EQ(cv::countNonZero((g != 0) & (g != 255)), 0) << name;
        EXPECT_GT(cv::countNonZero(g.col(0)), 0) << name;
        EXPECT_GT(cv::countNonZero(g.col(g.cols - 1)), 0) << name;
    }
}

TEST(ClientReadouts, OnlyAGameMessageBoxShowsAConfirmButtonOnWhite) {
    sim::GameClient notice;
    notice.show_notice("The connection to the server is unstable.");
    cv::Mat frame = notice.frame();
    auto button = client_test::message_box_button(frame);
    ASSERT_TRUE(button);
    cv::Rect face{L::kNoticeOk.x + 1, L::kNoticeOk.y + 1, L::kNoticeOk.width - 2, L::kNoticeOk.height - 2};
    EXPECT_EQ(*button, face);
    cv::Rect confirm{face.x - 2, face.y - 2, face.width + 4, face.height + 4};
    EXPECT_GE(client_test::white_share_up_left(frame, confirm), 0.4);

    for (auto windows : {std::vector<ClientWindow>{},
                         {ClientWindow::StorageSelect},
                         {ClientWindow::Inventory, ClientWindow::Storage, ClientWindow::KafraNotice},
                         {ClientWindow::Inventory, ClientWindow::Storage, ClientWindow::Quantity}}) {
        GameClientSetup s = with(windows);
        s.chat_open = true;
        EXPECT_FALSE(client_test::message_box_button(frame_with(s))) << windows.size() << " windows";
    }
}

TEST(ClientReadouts, LightPanelsStackUnderBothTitlesAndNowhereElse) {
    cv::Mat open = frame_with(with({ClientWindow::Inventory, ClientWindow::Storage}));
    auto storage = client_test::white_panel(open, 300, std::nullopt, 200, 380);
    auto inventory = client_test::white_panel(open, 0, 220, 180, 360);
    ASSERT_TRUE(storage);
    ASSERT_TRUE(inventory);
    EXPECT_NEAR(storage->x, L::kStorage.x, 8);
    EXPECT_NEAR(storage->y, L::kStorage.y, 24);
    EXPECT_NEAR(inventory->x, L::kInventory.x, 8);
    EXPECT_NEAR(inventory->y, L::kInventory.y, 24);

    GameClientSetup busy = with({ClientWindow::StorageSelect});
    busy.chat_open = true;
    cv::Mat closed = frame_with(busy);
    EXPECT_FALSE(client_test::white_panel(closed, 300, std::nullopt, 200, 380));
    EXPECT_FALSE(client_test::white_panel(closed, 0, 220, 180, 360));
}

}  // namespace
