// Closing leftover windows on the simulated client: the order of the passes, the inventory's
// score floors and its one Alt+E, captures that fail for a while, and the report.
#include <gtest/gtest.h>

#include <filesystem>

#include "flows/leftovers.h"
#include "foundation/control.h"
#include "foundation/errors.h"
#include "os/clock.h"
#include "sim/game_client_layout.h"
#include "flows_fixture.h"

namespace flows_test {
namespace {

namespace L = sim::client_layout;
using flows::actions::close_leftover_ui;
using sim::ClientWindow;

class Leftovers : public FlowTest {
protected:
    sim::GameClientWindow client_with(std::vector<ClientWindow> open, double lag = 0) {
        sim::GameClientSetup setup;
        setup.open_windows = std::move(open);
        setup.lag = lag;
        return add_client(setup);
    }
    int alt_e_presses(const sim::GameClientWindow& client) const {
        const auto keys = client.client->state().game_keys;
        return static_cast<int>(std::count(keys.begin(), keys.end(), "alt+e"));
    }
    int left_presses_on(const sim::GameClientWindow& client) const {
        const auto presses = left_presses();
        return static_cast<int>(
            std::count_if(presses.begin(), presses.end(), [&](const Press& p) { return p.target == client.hwnd; }));
    }
    // A user copy of a template that matches nothing on the client.
    static cv::Mat texture_matching_nothing(int width, int height) {
        cv::Mat image(height, width, CV_8UC3);
        cv::randu(image, cv::Scalar::all(0), cv::Scalar::all(255));
        return image;
    }
};

TEST_F(Leftovers, NothingOpen) {
    const auto client = add_client();
    const auto report = close_leftover_ui(window_of(client));
    EXPECT_EQ(report.to_json().dump(),
              R"({"closed":[],"leftover":{"kafra_notice":false,"storage_select":false,"inventory":false,)"
              R"("kafra_storage":false},"clean":true})");
    EXPECT_EQ(lines.all(), (std::vector<std::string>{
                               "ปิดหน้าต่างที่ค้างอยู่ก่อนเริ่มโฟลว์",
                               "หน้าจอโล่งแล้ว ไม่มีคลัง/Inventory/กล่องข้อความค้าง",
                               "หลังปิด UI: {'kafra_notice': False, 'storage_select': False, 'inventory': False, "
                               "'kafra_storage': False}"}));
    EXPECT_TRUE(std::filesystem::exists(temp.path() / "shots" / "cleared_ui.png"));
    EXPECT_TRUE(left_presses().empty());
}

TEST_F(Leftovers, NoPassesStillLooksOnce) {
    const auto client = client_with({ClientWindow::Inventory});
    const auto report = close_leftover_ui(window_of(client), 0, "ทดสอบ", "zero.png");
    EXPECT_TRUE(report.closed.empty());
    EXPECT_TRUE(report.leftover.inventory);
    EXPECT_FALSE(report.clean());
    EXPECT_EQ(lines.all().front(), "ทดสอบ");
    EXPECT_TRUE(std::filesystem::exists(temp.path() / "shots" / "zero.png"));
}

// Under a game lag longer than a click's own pause, each window is still closed once.
TEST_F(Leftovers, OnePerPassInTheOrderOfPriority) {
    struct Case {
        std::vector<ClientWindow> open;
        bool game_notice;
        std::vector<std::string> closed;
    };
    const Case cases[] = {
        {{ClientWindow::Storage, ClientWindow::KafraNotice}, false, {"kafra_storage", "kafra_notice"}},
        {{ClientWindow::Storage}, true, {"game_notice", "kafra_storage"}},
        {{ClientWindow::StorageSelect, ClientWindow::Inventory}, false, {"storage_select", "inventory"}},
    };
    for (const Case& c : cases) {
        const auto client = client_with(c.open, 0.3);
        if (c.game_notice) client.client->show_notice("Disconnected");
        const auto report = close_leftover_ui(window_of(client));
        EXPECT_EQ(report.closed, c.closed);
        EXPECT_TRUE(report.clean());
        const auto state = client.client->state();
        EXPECT_TRUE(state.windows.empty());
        EXPECT_TRUE(state.notices.empty());
        EXPECT_EQ(state.map_clicks, 0);
        desktop.close_window(client.hwnd);
    }
    const auto select = L::kStorageSelect;
    EXPECT_TRUE(lines.has("ปิดกล่องเลือกคลังที่ (" + std::to_string(select.x + static_cast<int>(select.width * 0.87)) +
                          ", " + std::to_string(select.y + static_cast<int>(select.height * 0.87)) + ")"));
}

// A storage whose text sits a pixel low, on a bright, noisy field: its close button takes the
// first click, and nothing lands beside the window.
TEST_F(Leftovers, ADriftedStorageIsClosedAtItsOwnButton) {
    sim::GameClientSetup setup;
    setup.open_windows = {ClientWindow::Storage, ClientWindow::KafraNotice};
    setup.lag = 0.3;
    setup.look.scene.brightness = 1.3;
    setup.look.jitter = 1;
    setup.look.drift[ClientWindow::Storage].text_shift = {0, 1};
    const auto client = add_client(setup);
    const auto report = close_leftover_ui(window_of(client));
    EXPECT_EQ(report.closed, (std::vector<std::string>{"kafra_storage", "kafra_notice"}));
    EXPECT_TRUE(report.clean());
    const auto presses = left_presses();
    ASSERT_FALSE(presses.empty());
    const os::Point button = on_screen(client, L::kStorageCloseButton.x, L::kStorageCloseButton.y);
    EXPECT_TRUE(cv::Rect(button.x, button.y, L::kStorageCloseButton.width, L::kStorageCloseButton.height)
                    .contains({presses.front().at.x, presses.front().at.y}));
    const auto state = client.client->state();
    EXPECT_TRUE(state.windows.empty());
    EXPECT_EQ(state.map_clicks, 0);
}

// A game that answers late: one click per window, no look judged and no click sent before the
// game could have answered the last one, nothing on the map, and the report is what the game
// shows once every input has reached it. A cross that does not close gets one Alt+E, after it.
TEST_F(Leftovers, ALateGameSeesEachInputOnceAndTheReportAfterIt) {
    struct Case {
        std::vector<ClientWindow> open;
        bool game_notice = false;
        bool stuck_inventory_cross = false;
        int clicks;
        int alt_e = 0;
    };
    const Case cases[] = {
        {{ClientWindow::Storage, ClientWindow::KafraNotice, ClientWindow::Inventory}, false, false, 3},
        {{ClientWindow::StorageSelect, ClientWindow::Inventory}, true, false, 3},
        {{ClientWindow::Inventory}, false, true, 1, 1},
    };
    for (const double lag : {0.5, 1.5}) {
        for (const Case& c : cases) {
            const auto client = client_with(c.open, lag);
            if (c.game_notice) client.client->show_notice("Disconnected");
            if (c.stuck_inventory_cross) client.client->set_close_ignores_clicks(ClientWindow::Inventory);
            const auto report =
                close_leftover_ui(window_of(client), 8, flows::actions::kLeftoverReason, "cleared_ui.png", true);
            // Whatever is still on its way reaches the game before the game is asked.
            os::sleep(2 * lag + 1.0);
            const auto state = client.client->state();
            const std::string where = "lag " + std::to_string(lag) + ", " + std::to_string(c.open.size()) + " open";
            EXPECT_TRUE(state.windows.empty()) << where;
            EXPECT_TRUE(state.notices.empty()) << where;
            EXPECT_TRUE(report.clean()) << where;
            EXPECT_EQ(state.map_clicks, 0) << where;
            EXPECT_EQ(left_presses_on(client), c.clicks) << where;
            EXPECT_EQ(alt_e_presses(client), c.alt_e) << where;
            desktop.close_window(client.hwnd);
        }
    }
}

// However much a closing clicked, a window the game still shows makes its report unclean.
TEST_F(Leftovers, AWindowThatStaysIsLeftOver) {
    for (const ClientWindow stuck : {ClientWindow::Storage, ClientWindow::KafraNotice, ClientWindow::StorageSelect,
                                     ClientWindow::Inventory}) {
        const auto client = client_with({stuck});
        client.client->set_close_ignores_clicks(stuck);
        const auto report = close_leftover_ui(window_of(client), 1);
        const auto& l = report.leftover;
        EXPECT_EQ(report.closed.size(), 1u);
        EXPECT_TRUE(l.kafra_storage || l.kafra_notice || l.storage_select || l.inventory);
        EXPECT_FALSE(report.clean());
        desktop.close_window(client.hwnd);
    }
}

// An inventory the visit finds only by its white panel: the closing finds it the same way and
// clicks its X, and the final look reports it while its X does not close it.
TEST_F(Leftovers, AnInventoryTheVisitFindsByItsPanelIsClosedAndReported) {
    add_user_template("inventory.png", texture_matching_nothing(280, 20));
    for (const bool stuck : {false, true}) {
        sim::GameClientSetup setup;
        setup.open_windows = {ClientWindow::Storage, ClientWindow::Inventory};
        setup.placement.place(ClientWindow::Inventory, {219, 300});
        setup.placement.place(ClientWindow::Storage, {540, 120});
        setup.look.drift[ClientWindow::Inventory].heavy_text = true;  // the default template misses too
        setup.look.drift[ClientWindow::Inventory].text_shift = {4, 3};  // and its blurred look
        const auto client = add_client(setup);
        if (stuck) client.client->set_close_ignores_clicks(ClientWindow::Inventory);
        const auto report = close_leftover_ui(window_of(client), 3);
        const auto state = client.client->state();
        EXPECT_EQ(report.leftover.inventory, stuck);
        EXPECT_EQ(report.clean(), !stuck);
        EXPECT_EQ(state.is_open(ClientWindow::Inventory), stuck);
        EXPECT_FALSE(state.is_open(ClientWindow::Storage));
        EXPECT_EQ(state.map_clicks, 0);
        desktop.close_window(client.hwnd);
    }
    EXPECT_FALSE(lines.starting("ใช้แผงซ้ายหากระเป๋าที่ {'x': 219, 'y': 300,").empty());
}

TEST_F(Leftovers, AnInventoryAt079IsLeftAlone) {
    const auto client = client_with({ClientWindow::Inventory});
    ASSERT_NEAR(install_score_band("inventory", client.client->frame(), 0.79), 0.79, 0.003);
    const auto report = close_leftover_ui(window_of(client), 8, flows::actions::kLeftoverReason, "cleared_ui.png", true);
    EXPECT_TRUE(report.closed.empty());
    EXPECT_TRUE(report.leftover.inventory);
    EXPECT_FALSE(report.clean());
    EXPECT_TRUE(lines.has("เจอเงาหน้าต่างแต่คะแนนไม่ชัด จะไม่กดสลับ Inventory"));
    EXPECT_TRUE(left_presses().empty());
}

// Heavier text keeps the title under its threshold; its blurred look tells it is the inventory.
TEST_F(Leftovers, AnInventoryWithHeavierTextIsClosedByItsCross) {
    sim::GameClientSetup setup;
    setup.open_windows = {ClientWindow::Inventory};
    setup.look.drift[ClientWindow::Inventory].heavy_text = true;
    const auto client = add_client(setup);
    const auto report = close_leftover_ui(window_of(client));
    EXPECT_EQ(report.closed, std::vector<std::string>{"inventory"});
    EXPECT_TRUE(report.clean());
    EXPECT_TRUE(client.client->state().windows.empty());
    EXPECT_EQ(client.client->state().map_clicks, 0);
}

// Heavier title text keeps the storage to a weak match, which the visit accepts: the closing
// closes it the same way, and the final look reports it while its close does not close it.
TEST_F(Leftovers, AStorageWithAHeavierTitleIsClosedAndReported) {
    for (const bool stuck : {false, true}) {
        sim::GameClientSetup setup;
        setup.open_windows = {ClientWindow::Storage};
        setup.lag = 0.3;
        setup.look.drift[ClientWindow::Storage].heavy_text = true;
        const auto client = add_client(setup);
        if (stuck) client.client->set_close_ignores_clicks(ClientWindow::Storage);
        const auto report = close_leftover_ui(window_of(client), 3);
        const auto state = client.client->state();
        EXPECT_EQ(report.closed, std::vector<std::string>(stuck ? 3 : 1, "kafra_storage"));
        EXPECT_EQ(report.leftover.kafra_storage, stuck);
        EXPECT_EQ(report.clean(), !stuck);
        EXPECT_EQ(state.is_open(ClientWindow::Storage), stuck);
        EXPECT_EQ(state.map_clicks, 0);
        desktop.close_window(client.hwnd);
    }
}

// A storage whose title no template finds is placed by its white panel. With the Kafra notice over
// its top, the panel's title lies too low for a point derived from it: the notice is closed first,
// and the storage only at its own close button.
TEST_F(Leftovers, AStorageFoundByItsPanelIsClosedAtItsButtonOnceNothingLiesOverIt) {
    add_user_template("kafra_storage_title.png", texture_matching_nothing(96, 22));
    for (const bool notice_over_title : {false, true}) {
        sim::GameClientSetup setup;
        setup.open_windows = {ClientWindow::Storage};
        setup.lag = 0.3;
        if (notice_over_title) {
            setup.open_windows.push_back(ClientWindow::KafraNotice);
            setup.placement.place(ClientWindow::KafraNotice, {560, 80});
        }
        const auto client = add_client(setup);
        const auto report = close_leftover_ui(window_of(client));
        std::vector<std::string> closed{"kafra_storage"};
        if (notice_over_title) closed.insert(closed.begin(), "kafra_notice");
        EXPECT_EQ(report.closed, closed);
        EXPECT_TRUE(report.clean());
        EXPECT_TRUE(client.client->state().windows.empty());
        EXPECT_EQ(client.client->state().map_clicks, 0);
        desktop.close_window(client.hwnd);
    }
    EXPECT_FALSE(lines.starting("ใช้แผงขาวหาคลังที่ ").empty());
}

TEST_F(Leftovers, AStuckInventoryCrossGetsOneAltEOnlyWhenAllowedAndSure) {
    struct Case {
        std::optional<double> band;  // none: the default template, score 1.0
        bool allowed;
        int alt_e;
    };
    for (const Case c : {Case{std::nullopt, true, 1}, Case{0.9, false, 0}, Case{0.85, true, 0}}) {
        const auto client = client_with({ClientWindow::Inventory});
        client.client->set_close_ignores_clicks(ClientWindow::Inventory);
        if (c.band) {
            ASSERT_NEAR(install_score_band("inventory", client.client->frame(), *c.band), *c.band, 0.003);
        }
        const auto report =
            close_leftover_ui(window_of(client), 2, flows::actions::kLeftoverReason, "cleared_ui.png", c.allowed);
        EXPECT_EQ(alt_e_presses(client), c.alt_e);
        if (c.alt_e) {
            EXPECT_EQ(report.closed, std::vector<std::string>{"inventory"});
            EXPECT_TRUE(report.clean());
        } else {
            EXPECT_EQ(report.closed, (std::vector<std::string>{"inventory", "inventory"}));
            EXPECT_TRUE(report.leftover.inventory);
        }
        std::filesystem::remove(temp.path() / "user_templates" / "inventory.png");
        desktop.close_window(client.hwnd);
    }
    EXPECT_EQ(lines.starting("กากบาทไม่ปิด จะกด Alt+E ครั้งเดียว").size(), 1u);
}

TEST_F(Leftovers, CapturesThatFailForAWhile) {
    const auto client = client_with({ClientWindow::Inventory});
    desktop.fail_captures_until(client.hwnd, desktop.monotonic() + 0.9);
    const auto report = close_leftover_ui(window_of(client));
    EXPECT_EQ(lines.starting("จับภาพไม่สำเร็จ (ได้ภาพว่างจากหน้าจอ) จะลองใหม่").size(), 2u);
    EXPECT_EQ(report.closed, std::vector<std::string>{"inventory"});
    EXPECT_TRUE(report.clean());

    desktop.fail_captures_until(client.hwnd, desktop.monotonic() + 60);
    EXPECT_THROW(close_leftover_ui(window_of(client), 2), foundation::CaptureError);
    EXPECT_EQ(lines.starting("จับภาพไม่สำเร็จ (").size(), 4u);
}

TEST_F(Leftovers, AStopAtTheNextPass) {
    const auto client = client_with({ClientWindow::Storage, ClientWindow::KafraNotice});
    lines.on_line([](const std::string& line) {
        if (line.rfind("ปิดหน้าต่างคลังที่ปุ่มปิด", 0) == 0) foundation::control::request_stop();
    });
    EXPECT_THROW(close_leftover_ui(window_of(client)), foundation::BotStopped);
    const auto state = client.client->state();
    EXPECT_FALSE(state.is_open(ClientWindow::Storage));
    EXPECT_TRUE(state.is_open(ClientWindow::KafraNotice));
}

}  // namespace
}  // namespace flows_test
