// Windows and message boxes where the scenario puts them: at start, at a set time and after an
// action; what is drawn, what a click hits and where a test clicks all move together.
#include <gtest/gtest.h>

#include "game_client_support.h"
#include "sim/game_client.h"
#include "sim/game_client_layout.h"

namespace {

namespace L = sim::client_layout;
using client_test::centre;
using client_test::Player;
using client_test::with;
using sim::ClientWindow;
using sim::GameAction;

cv::Rect grown(const cv::Rect& r, int by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

TEST(ClientPlacement, EachWindowIsDrawnWholeWhereItIsPlaced) {
    const std::pair<ClientWindow, cv::Point> moves[] = {
        {ClientWindow::StorageSelect, {120, 400}}, {ClientWindow::Storage, {700, 250}},
        {ClientWindow::KafraNotice, {30, 90}},     {ClientWindow::Inventory, {180, 330}},
        {ClientWindow::Quantity, {760, 20}},
    };
    for (const auto& [window, corner] : moves) {
        sim::GameClientSetup setup = with({window});
        const cv::Mat clean = sim::GameClient(setup).frame();
        setup.placement.place(window, corner);
        const cv::Mat moved = sim::GameClient(setup).frame();
        const cv::Rect before = grown(sim::Placement::default_window(window), 1);
        const cv::Rect after = grown(setup.placement.window(window), 1);
        EXPECT_EQ(after.tl(), corner - cv::Point(1, 1));
        EXPECT_EQ(cv::norm(moved(after), clean(before), cv::NORM_INF), 0) << static_cast<int>(window);
        // The window left its default place, which shows the game again.
        EXPECT_GT(cv::norm(moved(before), clean(before), cv::NORM_INF), 0) << static_cast<int>(window);
    }
}

TEST(ClientPlacement, ClicksHitThePlacedWindowOnly) {
    sim::GameClientSetup setup = with({ClientWindow::Storage, ClientWindow::Inventory});
    setup.placement.place(ClientWindow::Inventory, {180, 330});
    setup.placement.place(ClientWindow::Storage, {560, 60});
    sim::GameClient c(setup);
    Player p(c);
    const sim::Placement& at = setup.placement;
    p.click(centre(L::kInventoryCloseX));  // where the cross was: the map now
    EXPECT_TRUE(c.state().is_open(ClientWindow::Inventory));
    EXPECT_EQ(c.state().map_clicks, 1);
    p.click(centre(at.of(ClientWindow::Inventory, L::inventory_tab(2))));
    EXPECT_EQ(c.state().inventory_tab, 2);
    p.alt_right_click(centre(at.of(ClientWindow::Inventory, L::inventory_cell(0))));
    EXPECT_EQ(c.state().stored.size(), 1u);
    p.drag(centre(at.of(ClientWindow::Storage, L::storage_picture(1))),
           centre(at.of(ClientWindow::Inventory, L::inventory_cell(9))), 0.3);
    EXPECT_TRUE(c.state().is_open(ClientWindow::Quantity));
    p.click(centre(L::kQuantityOk));
    p.click(centre(at.of(ClientWindow::Inventory, L::kInventoryCloseX)));
    p.click(centre(at.of(ClientWindow::Storage, L::kStorageCloseButton)));
    EXPECT_TRUE(c.state().windows.empty());
    EXPECT_EQ(c.state().withdrawn.size(), 1u);
}

TEST(ClientPlacement, WindowsMoveAtASetTimeOrAfterAnAction) {
    sim::GameClient c;
    Player p(c);
    c.place_at(1001.0, ClientWindow::Storage, {500, 200});
    c.place_after(GameAction::InventoryOpened, ClientWindow::Inventory, {120, 260}, 2);
    EXPECT_EQ(c.state().placement.window(ClientWindow::Storage).tl(), L::kStorage.tl());
    p.wait(1.0);
    EXPECT_EQ(c.state().placement.window(ClientWindow::Storage).tl(), cv::Point(500, 200));
    p.alt('e');  // first opening: where it was
    EXPECT_EQ(c.state().placement.window(ClientWindow::Inventory).tl(), L::kInventory.tl());
    p.alt('e');
    p.alt('e');  // second opening: moved
    EXPECT_EQ(c.state().placement.window(ClientWindow::Inventory).tl(), cv::Point(120, 260));
    c.place(ClientWindow::Inventory, {60, 100});
    EXPECT_EQ(c.state().placement.window(ClientWindow::Inventory).tl(), cv::Point(60, 100));
}

TEST(ClientPlacement, MessageBoxesTakeOtherSizesAndPlaces) {
    sim::GameClient c;
    Player p(c);
    const cv::Rect box{90, 420, 250, 96};
    c.place_message_box(box);
    c.show_notice("Too far away.");
    const cv::Mat frame = c.frame();
    const cv::Vec3b white{255, 255, 255};
    EXPECT_EQ(frame.at<cv::Vec3b>(box.y + 40, box.x + 4), white);
    EXPECT_EQ(frame.at<cv::Vec3b>(box.br().y - 4, box.br().x - 4), white);
    const cv::Rect ok = L::notice_ok(box);
    EXPECT_EQ(frame.at<cv::Vec3b>(ok.y + 3, ok.x + 3), cv::Vec3b(206, 206, 206));
    EXPECT_NE(frame.at<cv::Vec3b>(L::kNotice.y + 60, L::kNotice.x + 300), white);
    p.click(centre(L::kNoticeOk));  // the default place: outside the box, blocked
    EXPECT_EQ(c.state().notices.size(), 1u);
    p.click(centre(ok));
    EXPECT_TRUE(c.state().notices.empty());

    c.place_message_box_after(GameAction::AutoBattleToggled, {400, 120, 200, 70});
    c.notice_after(GameAction::AutoBattleToggled, "Auto battle is off.");
    p.alt('k');
    p.click(centre(L::notice_ok({400, 120, 200, 70})));
    EXPECT_TRUE(c.state().notices.empty());
    c.place_message_box_at(1005.0, L::kNotice);
    p.wait(5.0);
    EXPECT_EQ(c.state().placement.message_box, L::kNotice);
}

}  // namespace
