// The recognisers on frames of the simulated game client with the default templates: each screen
// state, the states the flows meet, and windows moved within their gates.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "sim/game_client.h"
#include "sim/game_client_layout.h"
#include "vision/chat.h"
#include "vision/detectors.h"
#include "vision/dialog_points.h"
#include "vision/events.h"
#include "vision/inventory_grid.h"
#include "vision/inventory_tabs.h"
#include "vision/message_box.h"
#include "vision/notice_points.h"
#include "vision/quantity_button.h"
#include "vision/storage_rows.h"
#include "vision/title_bars.h"
#include "vision/weight_change.h"
#include "vision/weight_digits.h"
#include "vision/window_identification.h"

namespace {

using namespace vision;
namespace L = sim::client_layout;
using W = sim::ClientWindow;

sim::GameClientSetup with(std::vector<W> windows) {
    sim::GameClientSetup setup;
    setup.open_windows = std::move(windows);
    return setup;
}

cv::Mat frame_of(const sim::GameClientSetup& setup) { return vision_test::client_frame(setup); }
using vision_test::box_of;
using vision_test::inside;

// A window of `from` pasted onto `onto` with its top-left corner at `to`.
cv::Mat moved(const cv::Mat& from, const cv::Rect& window, cv::Point to, cv::Mat onto) {
    from(window).copyTo(onto(cv::Rect(to, window.size())));
    return onto;
}

TEST(ClientFrames, HudOnly) {
    const cv::Mat frame = frame_of({});
    const vision_test::CapturedLines quiet;
    const EventScan scan = scan_events(frame);
    for (const char* present : {"chat_closed", "chat_input", "auto_attack_on"}) EXPECT_TRUE(scan.at(present).found) << present;
    for (const char* absent : {"storage_select", "kafra_notice", "game_notice", "kafra_storage", "inventory", "quantity_confirm",
                               "chat_open", "chat_log", "auto_attack_off"})
        EXPECT_FALSE(scan.at(absent).found) << absent;
    EXPECT_FALSE(find_kafra_storage(frame).found);
    EXPECT_FALSE(find_withdraw_inventory(frame).found);
    EXPECT_FALSE(find_notice_confirm(frame).found);
    const ChatReading chat = inspect_chat(frame);
    EXPECT_EQ(chat.state, "closed");
    EXPECT_TRUE(chat.ready_for_hotkey);
    const AutoAttackReading attack = detect_auto_attack(frame);
    EXPECT_EQ(attack.state, "on");
    EXPECT_EQ(attack.box, box_of(L::kAutoAttack));
}

TEST(ClientFrames, AutoBattleOff) {
    sim::GameClientSetup setup;
    setup.auto_battle = false;
    const AutoAttackReading attack = detect_auto_attack(frame_of(setup));
    EXPECT_TRUE(attack.found);
    EXPECT_EQ(attack.state, "off");
}

TEST(ClientFrames, StorageSelectionDialog) {
    const cv::Mat frame = frame_of(with({W::StorageSelect}));
    const Hit dialog = detect_storage_dialog(frame);
    ASSERT_TRUE(dialog.found);
    EXPECT_EQ(dialog.box, box_of(L::kStorageSelect));
    const NamedPoints points = dialog_points(*dialog.box);
    EXPECT_TRUE(inside(points[0].second, L::kSelectOption[0]));
    EXPECT_TRUE(inside(points[1].second, L::kSelectOption[1]));
    EXPECT_TRUE(inside(points[2].second, L::kSelectOk));
    EXPECT_TRUE(inside(points[3].second, L::kSelectCancel));
}

TEST(ClientFrames, KafraNoticeOverTheStorage) {
    const cv::Mat frame = frame_of(with({W::Storage, W::KafraNotice}));
    const Hit notice = detect_kafra_notice(frame);
    ASSERT_TRUE(notice.found);
    EXPECT_EQ(notice.box, box_of(L::kKafraNotice));
    const Hit storage = find_kafra_storage(frame);
    ASSERT_TRUE(storage.found);
    EXPECT_EQ(storage.box, box_of(L::kStorageTitleTemplate));
    EXPECT_TRUE(inside(notice_close_point(*notice.box), L::kKafraNoticeClose));
    const Point raise = notice_raise_point(*notice.box, storage.box);
    EXPECT_TRUE(inside(raise, L::kKafraNotice));
    EXPECT_LE(raise.x, storage.box->x - 24);
    const Hit close = find_event_in_box(frame, "kafra_notice_close", notice_close_search_box(*notice.box));
    EXPECT_TRUE(close.found);
    EXPECT_EQ(close.box, box_of(L::kKafraNoticeClose));
}

TEST(ClientFrames, InventoryBesideTheStorage) {
    const cv::Mat frame = frame_of(with({W::Storage, W::Inventory}));
    const vision_test::CapturedLines quiet;
    const Hit inventory = find_withdraw_inventory(frame);
    ASSERT_TRUE(inventory.found);
    EXPECT_EQ(inventory.box, box_of(L::kInventoryTitleTemplate));
    EXPECT_FALSE(inventory.ignored);
    const Hit storage = find_kafra_storage(frame);
    ASSERT_TRUE(storage.found);

    const auto rows = storage_row_points(frame, *storage.box, 6);
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(inside(Point{rows[i].cx, rows[i].cy}, L::storage_picture(i))) << i;
    EXPECT_TRUE(inside(storage_close_target(frame, *storage.box), L::kStorageCloseButton));
    EXPECT_TRUE(inside(title_close_point(*storage.box, frame), L::kStorageCloseX));
    EXPECT_TRUE(inside(title_close_point(*inventory.box, frame), L::kInventoryCloseX));

    const Box& title = *inventory.box;
    EXPECT_EQ(store_first_slot(frame, title).x, L::inventory_cell(0).x);
    EXPECT_EQ(store_first_slot(frame, title).y, L::inventory_cell(0).y);
    EXPECT_EQ(inventory_grid_occupied(frame, title), 4);
    EXPECT_EQ(find_first_occupied_store_slot(frame, title)->col, 0);
    const auto tabs = inventory_tab_points(frame, title);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(inside(Point{tabs[i].cx, tabs[i].cy}, L::inventory_tab(i))) << i;
    EXPECT_EQ(active_inventory_tab(frame, title).index, 0);

    const WeightReading weight = read_inventory_weight(frame, title);
    EXPECT_EQ(weight.text, "10355/24300");
    EXPECT_EQ(format_inventory_weight(weight), "10355/24300");
}

TEST(ClientFrames, TabSelectionAndWeightChange) {
    auto setup = with({W::Storage, W::Inventory});
    setup.inventory_tab = 2;
    const cv::Mat before = frame_of(setup);
    setup.weight = 10455;
    const cv::Mat after = frame_of(setup);
    const Box title = box_of(L::kInventoryTitleTemplate);
    EXPECT_EQ(active_inventory_tab(before, title).index, 2);
    const WeightReading a = read_inventory_weight(before, title), b = read_inventory_weight(after, title);
    EXPECT_EQ(b.current, 10455);
    EXPECT_TRUE(weight_increased(a, b));
    EXPECT_TRUE(weight_pixels_changed(a, b));
    EXPECT_FALSE(weight_still_same(a, b));
    EXPECT_TRUE(weight_still_same(a, read_inventory_weight(before, title)));
}

TEST(ClientFrames, QuantityDialogAndGameNotice) {
    const cv::Mat quantity = frame_of(with({W::Storage, W::Inventory, W::Quantity}));
    const Hit button = find_quantity_confirm(quantity);
    ASSERT_TRUE(button.found);
    EXPECT_EQ(button.event, "quantity_confirm");
    EXPECT_EQ(button.box, box_of(L::kQuantityButtonsTemplate));

    sim::GameClient client;
    client.show_notice("The connection to the server is unstable.");
    const cv::Mat notice = client.frame();
    const Hit confirm = find_notice_confirm(notice);
    ASSERT_TRUE(confirm.found);
    EXPECT_EQ(confirm.method, "dialog");
    EXPECT_TRUE(inside(Point{confirm.box->x + confirm.box->w / 2, confirm.box->y + confirm.box->h / 2}, L::kNoticeOk));
    const Hit not_quantity = find_quantity_confirm(notice);
    EXPECT_FALSE(not_quantity.found);
    EXPECT_EQ(not_quantity.ignored, "game-notice");
}

TEST(ClientFrames, ChatOpenAndFocused) {
    sim::GameClientSetup setup;
    setup.chat_open = true;
    const ChatReading open = inspect_chat(frame_of(setup));
    EXPECT_EQ(open.state, "open");
    EXPECT_FALSE(open.focused);
    EXPECT_FALSE(open.ready_for_hotkey);
    setup.chat_focused = true;
    const ChatReading focused = inspect_chat(frame_of(setup));
    EXPECT_EQ(focused.state, "open");
    EXPECT_TRUE(focused.focused);
}

TEST(ClientFrames, WindowsMovedWithinTheirGates) {
    const vision_test::CapturedLines quiet;
    const cv::Mat both = frame_of(with({W::Storage, W::Inventory}));
    // The storage as far left as its gate allows (title at x 300), the inventory down and right.
    const cv::Point storage_at(292, 200), inventory_at(150, 240);
    cv::Mat frame = moved(both, L::kStorage, storage_at, frame_of({}));
    frame = moved(both, L::kInventory, inventory_at, frame);

    const Hit storage = find_kafra_storage(frame);
    ASSERT_TRUE(storage.found);
    EXPECT_EQ(storage.box, (Box{300, 200, 96, 22}));
    const Hit inventory = find_withdraw_inventory(frame);
    ASSERT_TRUE(inventory.found);
    EXPECT_EQ(inventory.box, (Box{150, 240, 280, 20}));
    const auto rows = storage_row_points(frame, *storage.box, 3);
    EXPECT_EQ(rows[0].cy, 200 + L::kStorageListTop - L::kStorage.y + 16);
    EXPECT_EQ(read_inventory_weight(frame, *inventory.box).text, "10355/24300");

    // The storage alone there is never taken for the inventory.
    const cv::Mat storage_only = moved(both, L::kStorage, storage_at, frame_of({}));
    EXPECT_FALSE(find_withdraw_inventory(storage_only).found);
}

}  // namespace
