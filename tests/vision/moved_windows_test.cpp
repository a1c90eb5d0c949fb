// Windows where the player left them. The inventory counts as such up to x 219 and down to a
// title at y 420; its 280 px title template reaches all of it, and copies that match nothing fall
// to the white panel, which must still place the inventory right.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "sim/game_client_layout.h"
#include "vision/events.h"
#include "vision/inventory_grid.h"
#include "vision/inventory_tabs.h"
#include "vision/storage_rows.h"
#include "vision/window_identification.h"

namespace {

using namespace vision;
namespace L = sim::client_layout;
using sim::ClientWindow;
using vision_test::inside;

sim::GameClientSetup inventory_at(cv::Point corner) {
    sim::GameClientSetup setup;
    setup.open_windows = {ClientWindow::Storage, ClientWindow::Inventory};
    setup.placement.place(ClientWindow::Inventory, corner);
    return setup;
}

// The inventory found within 2 px of where it stands, its cells counted and its tabs hit.
void expect_inventory_placed(const cv::Mat& frame, const Hit& hit, const sim::Placement& at, const std::string& where) {
    ASSERT_TRUE(hit.found) << where;
    const cv::Rect window = at.window(ClientWindow::Inventory);
    EXPECT_NEAR(hit.box->x, window.x, 2) << where;
    EXPECT_NEAR(hit.box->y, window.y, 2) << where;
    EXPECT_EQ(inventory_grid_occupied(frame, *hit.box), 4) << where;
    const Slot first = store_first_slot(frame, *hit.box);
    EXPECT_TRUE(inside(Point{first.cx, first.cy}, at.of(ClientWindow::Inventory, L::inventory_cell(0)))) << where;
    const auto tabs = inventory_tab_points(frame, *hit.box);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(inside(Point{tabs[i].cx, tabs[i].cy}, at.of(ClientWindow::Inventory, L::inventory_tab(i))))
            << where << " tab " << i;
}

TEST(MovedWindows, InventoryAnywhereItsGateAllowsIsFoundByItsTemplate) {
    const vision_test::CapturedLines lines;
    for (const cv::Point corner : {cv::Point{0, 100}, {150, 250}, {151, 250}, {165, 250}, {190, 250}, {219, 250},
                                   {219, 100}, {190, 420}, {219, 420}}) {
        const sim::GameClientSetup setup = inventory_at(corner);
        const cv::Mat frame = vision_test::client_frame(setup);
        const Hit hit = find_withdraw_inventory(frame);
        const std::string where = "at " + std::to_string(corner.x) + "," + std::to_string(corner.y);
        expect_inventory_placed(frame, hit, setup.placement, where);
        EXPECT_EQ(hit.method, "template") << where;
        EXPECT_FALSE(hit.fallback) << where;
    }
    EXPECT_TRUE(lines.lines().empty());
}

TEST(MovedWindows, CopiesThatMatchNothingFallToTheDefaultTemplateAndThePanel) {
    vision_test::UserTemplates folder;
    folder.add("kafra_storage_title.png", vision_test::texture(96, 22, 51));
    folder.add("inventory.png", vision_test::texture(280, 20, 52));
    sim::GameClientSetup setup = inventory_at({190, 300});
    setup.placement.place(ClientWindow::Storage, {560, 110});
    // Its text drawn heavier: the default template only comes near, and its blurred look takes it;
    // the text breaks the rows of the title bar, which then stays out of the panel's stack.
    setup.look.drift[ClientWindow::Inventory].heavy_text = true;
    const cv::Mat frame = vision_test::client_frame(setup);
    const vision_test::CapturedLines lines;
    const Hit storage = find_kafra_storage(frame);
    ASSERT_TRUE(storage.found);
    EXPECT_EQ(storage.method, "panel");
    EXPECT_EQ(storage.box, (Box{560, 110, 280, 22}));
    const auto rows = storage_row_points(frame, *storage.box, 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(inside(Point{rows[i].cx, rows[i].cy}, setup.placement.of(ClientWindow::Storage, L::storage_picture(i))))
            << i;
    const Hit inventory = find_withdraw_inventory(frame);
    EXPECT_EQ(inventory.method, "template");
    EXPECT_EQ(inventory.fallback, "weak-template");
    expect_inventory_placed(frame, inventory, setup.placement, "copies that match nothing");
    EXPECT_EQ(lines.lines().back(), "รูปกระเป๋าที่เตรียมเครื่องทับคลัง จะใช้รูปในชุดโปรแกรมที่ {'x': 190, 'y': 300, 'w': 280, 'h': 20}");
}

// The selection dialog at the corners of its gates and where the "center" region could not hold
// it (that region takes a 300 by 160 box only up to x and y 416).
TEST(MovedWindows, SelectionDialogAnywhereItsGatesAllow) {
    for (const cv::Point corner : {cv::Point{80, 180}, {520, 180}, {80, 520}, {520, 520}, {435, 434}}) {
        sim::GameClientSetup setup;
        setup.open_windows = {ClientWindow::StorageSelect};
        setup.placement.place(ClientWindow::StorageSelect, corner);
        const Hit hit = find_event(vision_test::client_frame(setup), "storage_select");
        const std::string where = "at " + std::to_string(corner.x) + "," + std::to_string(corner.y);
        EXPECT_TRUE(hit.found) << where;
        EXPECT_EQ(hit.box, (Box{corner.x, corner.y, 300, 160})) << where;
    }
}

// The inventory opened over the storage's title: the storage is placed by its panel, the
// inventory by its title, and no storage title is reported where the inventory's stands. With the
// storage closed the inventory's own panel, which reaches past x 300, is no storage.
TEST(MovedWindows, InventoryOverTheStorageTitle) {
    for (const bool storage_open : {true, false}) {
        sim::GameClientSetup setup;
        setup.open_windows = {ClientWindow::Inventory};
        if (storage_open) setup.open_windows.insert(setup.open_windows.begin(), ClientWindow::Storage);
        setup.placement.place(ClientWindow::Inventory, {200, 100});
        setup.placement.place(ClientWindow::Storage, {300, 96});
        const cv::Mat frame = vision_test::client_frame(setup);
        const vision_test::CapturedLines lines;
        const std::string where = storage_open ? "storage open" : "storage closed";

        const Hit storage = find_kafra_storage(frame);
        EXPECT_EQ(storage.found, storage_open) << where;
        if (storage_open) {
            EXPECT_EQ(storage.box, (Box{300, 96, 280, 22}));
        }
        EXPECT_FALSE(kafra_title_box(frame)) << where;
        const Hit inventory = find_withdraw_inventory(frame);
        EXPECT_EQ(inventory.method, "template") << where;
        expect_inventory_placed(frame, inventory, setup.placement, where);
    }
}

}  // namespace
