// The image wait, the storage inspection and storage_is_open against a lagging simulated client,
// in virtual time.
#include <gtest/gtest.h>

#include <filesystem>

#include "flows/hotkeys.h"
#include "flows/image_waits.h"
#include "foundation/control.h"
#include "foundation/errors.h"
#include "input/primitives.h"
#include "os/clock.h"
#include "sim/game_client_layout.h"
#include "vision/window_identification.h"
#include "flows_fixture.h"

namespace flows_test {
namespace {

namespace L = sim::client_layout;
using flows::actions::wait_for_images;
using sim::ClientWindow;

class ImageWaits : public FlowTest {
protected:
    int grabs() const {
        int count = 0;
        for (const auto& call : desktop.call_log()) count += call.name == "print_window";
        return count;
    }
    std::vector<std::string> countdowns() const { return lines.starting("ยืนยันภาพ "); }
};

TEST_F(ImageWaits, NoTimeTakesNoFrame) {
    const auto client = add_client();
    desktop.clear_logs();
    for (double timeout : {0.0, -1.0}) {
        const auto wait = wait_for_images(window_of(client), {"inventory"}, {}, timeout);
        EXPECT_EQ(wait.to_json().dump(), R"({"confirmed":false,"message":"ยืนยันภาพไม่ครบตามเทมเพลต"})");
    }
    EXPECT_EQ(grabs(), 0);
    EXPECT_TRUE(lines.all().empty());
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "shots" / "confirm.png"));
}

TEST_F(ImageWaits, WaitsOutTheGamesLag) {
    sim::GameClientSetup setup;
    setup.lag = 0.3;
    const auto client = add_client(setup);
    const auto window = window_of(client);
    flows::actions::focus_and_press_hotkey(window, "ctrl+8");
    const auto before = countdowns().size();

    const auto wait = wait_for_images(window, {"storage_select", "storage_select"}, {"kafra_storage"}, 5.0, "dialog.png");

    ASSERT_TRUE(wait.confirmed);
    EXPECT_EQ(wait.matched, (std::vector<std::string>{"storage_select", "storage_select"}));
    ASSERT_TRUE(wait.events);
    EXPECT_EQ(wait.events->hits.size(), 2u);  // each name scanned once
    const auto lines_of_wait = countdowns();
    ASSERT_GE(lines_of_wait.size() - before, 2u);  // the dialog comes after the game's lag
    EXPECT_NE(lines_of_wait[before].find("กล่องเลือกคลัง=--/"), std::string::npos);
    EXPECT_NE(lines_of_wait.back().find("กล่องเลือกคลัง=OK/1.0 กล่องเลือกคลัง=OK/1.0 หน้าต่างคลัง Kafra 1=--/"),
              std::string::npos);
    EXPECT_NE(lines_of_wait.back().find(" เหลือ 5 วิ"), std::string::npos);
    EXPECT_TRUE(lines.has("ยืนยันภาพแล้ว: กล่องเลือกคลัง, กล่องเลือกคลัง"));
    EXPECT_EQ(wait.screenshot, (temp.path() / "shots" / "dialog.png").string());
    EXPECT_TRUE(std::filesystem::exists(*wait.screenshot));
}

TEST_F(ImageWaits, EdgesOfTheCondition) {
    sim::GameClientSetup setup;
    setup.open_windows = {ClientWindow::Inventory};
    const auto client = add_client(setup);
    const auto window = window_of(client);

    // "any" with nothing required never confirms; the time-out keeps the last pass.
    const double start = desktop.monotonic();
    const auto never = wait_for_images(window, {}, {"chat_log"}, 0.5, "confirm.png", "any");
    EXPECT_FALSE(never.confirmed);
    EXPECT_EQ(never.message, flows::actions::kImagesIncomplete);
    EXPECT_GE(desktop.monotonic() - start, 0.5);
    ASSERT_TRUE(never.events && never.matched && never.screenshot);
    EXPECT_TRUE(never.matched->empty());
    EXPECT_TRUE(std::filesystem::exists(*never.screenshot));

    // "all" with nothing required confirms once the absent ones are gone.
    EXPECT_TRUE(wait_for_images(window, {}, {"chat_log"}, 0.5).confirmed);
    EXPECT_TRUE(lines.has("ยืนยันภาพแล้ว: "));

    // A name in both lists never confirms with "all"; with "any" another required name can.
    EXPECT_FALSE(wait_for_images(window, {"inventory"}, {"inventory"}, 0.3).confirmed);
    const auto any = wait_for_images(window, {"inventory", "chat_log"}, {"chat_log"}, 0.3, "confirm.png", "any");
    EXPECT_TRUE(any.confirmed);
    EXPECT_EQ(any.matched, std::vector<std::string>{"inventory"});
}

TEST_F(ImageWaits, NeitherListScansEveryElement) {
    const auto client = add_client();
    const auto wait = wait_for_images(window_of(client), {}, {}, 15.0);
    EXPECT_TRUE(wait.confirmed);
    ASSERT_TRUE(wait.events);
    EXPECT_EQ(wait.events->hits.size(), 16u);
    EXPECT_TRUE(wait.matched->empty());
    EXPECT_EQ(lines.all(), (std::vector<std::string>{"ยืนยันภาพ  เหลือ 15 วิ", "ยืนยันภาพแล้ว: "}));
}

TEST_F(ImageWaits, AStopEndsTheWaitAtTheNextPass) {
    const auto client = add_client();
    lines.on_line([](const std::string& line) {
        if (line.rfind("ยืนยันภาพ ", 0) == 0) foundation::control::request_stop();
    });
    EXPECT_THROW(wait_for_images(window_of(client), {"storage_select"}, {}, 5.0), foundation::BotStopped);
    EXPECT_EQ(countdowns().size(), 1u);
    EXPECT_EQ(grabs(), 1);
}

TEST_F(ImageWaits, StorageIsOpenOnTheSecondFrame) {
    sim::GameClientSetup setup;
    setup.lag = 0.4;
    setup.open_windows = {ClientWindow::StorageSelect};
    const auto client = add_client(setup);
    const auto window = window_of(client);
    // Option 1 and confirm: the game opens the storage 0.4 s after the last click.
    for (const cv::Rect& r : {L::kSelectOption[0], L::kSelectOk}) {
        const auto p = on_screen(client, r.x + r.width / 2, r.y + r.height / 2);
        input::click_screen(p.x, p.y);
    }
    desktop.clear_logs();
    const double start = desktop.monotonic();
    EXPECT_TRUE(flows::actions::storage_is_open(window));
    EXPECT_NEAR(desktop.monotonic() - start, 0.5, 1e-9);
    EXPECT_EQ(grabs(), 2);

    desktop.clear_logs();
    client.client->set_lag(0);
    const auto p = on_screen(client, L::kStorageCloseX.x + 7, L::kStorageCloseX.y + 9);
    input::click_screen(p.x, p.y);
    desktop.clear_logs();
    const double again = desktop.monotonic();
    EXPECT_FALSE(flows::actions::storage_is_open(window));
    EXPECT_NEAR(desktop.monotonic() - again, 0.5, 1e-9);
    EXPECT_EQ(grabs(), 2);
}

// The inventory opens over the storage's title, and the storage's rows that still show are
// filled: neither its title nor its white panel reads any more. The storage seen before stays
// open while its close button shows where it stood, and is closed once the game closes it.
TEST_F(ImageWaits, AStorageSeenBeforeStaysOpenUntilTheGameClosesIt) {
    sim::GameClientSetup setup;
    setup.lag = 0.3;
    setup.open_windows = {ClientWindow::Storage};
    setup.placement.place(ClientWindow::Inventory, {219, 260});
    setup.placement.place(ClientWindow::Storage, {300, 248});
    setup.storage.resize(8, {sim::ItemKind::Arrow, 50});
    const auto client = add_client(setup);
    const auto window = window_of(client);
    EXPECT_TRUE(flows::actions::storage_is_open(window));

    flows::actions::press_inventory_key(window);
    const double deadline = desktop.monotonic() + 10;
    while (!client.client->state().is_open(ClientWindow::Inventory) && desktop.monotonic() < deadline) os::sleep(0.05);
    ASSERT_TRUE(client.client->state().is_open(ClientWindow::Inventory));
    ASSERT_FALSE(vision::find_kafra_storage(client.client->frame()).found);
    EXPECT_TRUE(flows::actions::storage_is_open(window));

    client.client->close_at(desktop.monotonic(), ClientWindow::Storage);
    EXPECT_FALSE(flows::actions::storage_is_open(window));
}

TEST_F(ImageWaits, InspectStorage) {
    sim::GameClientSetup setup;
    setup.open_windows = {ClientWindow::Storage, ClientWindow::KafraNotice};
    const auto client = add_client(setup);
    const auto inspection = flows::actions::inspect_storage(window_of(client));
    EXPECT_TRUE(std::filesystem::exists(temp.path() / "shots" / "live.png"));
    EXPECT_EQ(inspection.screenshot, (temp.path() / "shots" / "live.png").string());
    const auto json = inspection.to_json();
    std::vector<std::string> keys, events;
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    for (const auto& [key, value] : json.at("events").items()) events.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"screenshot", "storage_dialog", "events", "input", "game_guard", "frame"}));
    EXPECT_EQ(events, (std::vector<std::string>{"storage_select", "kafra_notice", "kafra_storage", "inventory"}));
    EXPECT_EQ(json.at("storage_dialog"), json.at("events").at("storage_select"));
    EXPECT_TRUE(inspection.events.at("kafra_notice").found);
    EXPECT_TRUE(inspection.events.at("kafra_storage").found);
    EXPECT_EQ(json.at("input").at("backend"), "sendinput");
    EXPECT_EQ(json.at("frame").at("width"), 1024);
    EXPECT_EQ(flows::actions::_storage_signal(inspection.events), "kafra_notice");
}

}  // namespace
}  // namespace flows_test
