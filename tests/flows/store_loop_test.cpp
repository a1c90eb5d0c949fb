// The store loop against a simulated client: the reports and records, the clicks and held Alt the
// desktop saw, the pause before a tab is counted, and what the game says was stored, when tabs are
// ticked or not, the storage or the inventory closes under it, equipped arrows block a cell, the
// tab empties early or a stop comes.
#include <gtest/gtest.h>

#include <set>

#include "flows/store_loop.h"
#include "foundation/control.h"
#include "foundation/errors.h"
#include "foundation/lag.h"
#include "os/input.h"
#include "transfer_fixture.h"

namespace flows_test {
namespace {

namespace cfg = foundation::config;
using sim::ClientWindow;
using sim::ItemKind;

bool is_alt(unsigned vk) { return vk == os::VK_MENU || vk == os::VK_LMENU || vk == os::VK_RMENU; }

// Asks for a stop once the desktop's clock reaches `when`.
class StopAt : public sim::WindowContent {
public:
    void paint(cv::Mat& client) override { client.setTo(cv::Scalar(0, 0, 0)); }
    void advance(double monotonic) override {
        if (when > 0 && monotonic >= when) foundation::control::request_stop();
    }
    double when = 0;
};

class StoreLoop : public TransferTest {
protected:
    sim::GameClientWindow client_with(const cfg::IntList& tabs, const sim::GameClientSetup& setup = hard_setup()) {
        ticked.emplace(cfg::STORE_TABS, tabs);
        return add_client(setup);
    }
    std::vector<std::string> results(const flows::actions::StoreReport& report) const {
        std::vector<std::string> out;
        for (const auto& d : *report.details) out.push_back((d.tab ? std::to_string(*d.tab) + " " : "") + d.result);
        return out;
    }
    std::vector<double> right_press_times() const {
        std::vector<double> times;
        for (const auto& e : desktop.input_log())
            if (!e.is_key && e.button == sim::MouseButton::Right && e.down) times.push_back(e.time);
        return times;
    }
    // Right presses only while Alt is held, left presses only while it is up, and up at the end.
    void expect_alt_only_in_bursts() const {
        std::set<unsigned> alt_down;
        for (const auto& e : desktop.input_log()) {
            if (e.is_key && is_alt(e.vk)) {
                if (e.down)
                    alt_down.insert(e.vk);
                else
                    alt_down.erase(e.vk);
            }
            if (e.is_key || !e.down) continue;
            const bool held = !alt_down.empty();
            if (e.button == sim::MouseButton::Right) {
                EXPECT_TRUE(held) << e.time;
            } else if (e.button == sim::MouseButton::Left) {
                EXPECT_FALSE(held) << e.time;
            }
        }
        EXPECT_TRUE(alt_down.empty());
        EXPECT_FALSE(desktop.key_down(os::VK_MENU));
    }
    fs::path shot(const std::string& name) const { return temp.path() / "shots" / name; }

    std::optional<ScopedSetting<cfg::SharedSetting<cfg::IntList>>> ticked;
};

TEST_F(StoreLoop, TabsOneAndThreeAreStoredAndTheOthersSkipped) {
    const auto client = client_with({0, 2}, noisy(hard_setup()));
    os::set_cursor_pos(1500, 900);
    const auto report = flows::actions::store_inventory_items(window_of(client));

    EXPECT_EQ(results(report), (std::vector<std::string>{"1 switch", "1 stored", "2 unchecked", "3 switch", "3 stored",
                                                         "4 unchecked"}));
    EXPECT_EQ(report.stored, 8) << "the game's cursor on the last cell is not counted as an item";
    EXPECT_EQ(report.skipped, 2);
    EXPECT_TRUE(report.success);
    EXPECT_FALSE(report.storage_lost);
    EXPECT_EQ(report.message, "เก็บเข้าคลัง 8 ครั้ง ข้าม 2 แท็บ");
    for (int k : {1, 4}) {
        const auto& accounted = report.details->at(k);
        EXPECT_EQ(accounted.slot, (std::array{0, 0}));
        EXPECT_GE(*accounted.clicks, 8);
        EXPECT_LE(*accounted.clicks, 10);
        EXPECT_EQ(accounted.stored, 4);
    }
    const auto json = report.to_json();
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"stored", "skipped", "success", "annotated", "details", "message"}));

    const auto state = client.client->state();
    EXPECT_EQ(state.stored.size(), 8u);
    EXPECT_TRUE(state.inventory[0].empty());
    EXPECT_TRUE(state.inventory[2].empty());
    EXPECT_EQ(state.inventory[1].size(), 2u);
    EXPECT_EQ(right_presses(), *report.details->at(1).clicks + *report.details->at(4).clicks);
    expect_alt_only_in_bursts();
    EXPECT_EQ(desktop.cursor(), (os::Point{1500, 900}));
    EXPECT_EQ(state.map_clicks, 0);
    for (const char* name : {"inventory_store.png", "store_first_slot_tab1.png", "store_first_slot_tab3.png"})
        EXPECT_TRUE(fs::exists(shot(name))) << name;
}

TEST_F(StoreLoop, AfterEachBurstTheGameGetsItsPauseBeforeTheTabIsCounted) {
    const auto client = client_with({0, 2});
    std::vector<double> counted;  // when each tab's count was printed
    lines.on_line([&](const std::string& line) {
        if (line.rfind("แท็บ 1 คลิก ", 0) == 0 || line.rfind("แท็บ 3 คลิก ", 0) == 0) counted.push_back(desktop.monotonic());
    });
    flows::actions::store_inventory_items(window_of(client));

    ASSERT_EQ(counted.size(), 2u);
    const std::vector<double> frames = captures(client.hwnd);
    for (const double at : counted) {
        // the frame the count was read from, and the mouse parked before it
        double frame = 0;
        for (const double t : frames)
            if (t <= at) frame = t;
        double parked = 0;
        for (const auto& e : desktop.input_log())
            if (!e.is_key && e.time <= frame) parked = e.time;
        EXPECT_GE(frame - parked, (0.22 + 0.4) * foundation::lag::factor()) << at;
    }
}

TEST_F(StoreLoop, NoTabTickedClicksNothing) {
    const auto client = client_with({});
    const auto report = flows::actions::store_inventory_items(window_of(client));
    const auto json = report.to_json();
    EXPECT_EQ(json.dump(), foundation::ordered_json({{"stored", 0},
                                         {"skipped", 0},
                                         {"success", true},
                                         {"annotated", (temp.path() / "shots" / "inventory_store.png").string()},
                                         {"details", {{{"result", "no-tabs"}}}},
                                         {"message", "เก็บเข้าคลัง 0 ครั้ง ข้าม 0 แท็บ"}})
                               .dump());
    EXPECT_TRUE(lines.has("ไม่ได้ติ๊กแท็บเก็บของ จะข้ามการเก็บเข้าคลัง"));
    EXPECT_EQ(lines.starting("เจอแท็บ Inventory 4 แท็บ จะเก็บแท็บ - สุ่ม 8-10 ครั้ง").size(), 1u);
    EXPECT_TRUE(left_presses().empty());
    EXPECT_EQ(right_presses(), 0);
    EXPECT_TRUE(fs::exists(shot("inventory_store.png")));
}

TEST_F(StoreLoop, WithoutAnInventoryTheEarlyReportHasItsFourKeys) {
    sim::GameClientSetup setup = hard_setup();
    setup.open_windows = {ClientWindow::Storage};
    const auto client = client_with({0}, setup);
    EXPECT_EQ(flows::actions::store_inventory_items(window_of(client)).to_json().dump(),
              foundation::ordered_json(
                  {{"stored", 0}, {"skipped", 0}, {"success", false}, {"message", "ไม่เจอภาพ Inventory หรือคลัง"}})
                  .dump());
    EXPECT_TRUE(left_presses().empty());
    EXPECT_FALSE(fs::exists(shot("inventory_store.png")));
}

TEST_F(StoreLoop, AStorageClosedAfterTheFirstBurstEndsTheLoopAndKeepsTheCounts) {
    const auto client = client_with({0, 2});
    client.client->close_after(sim::GameAction::ItemStored, ClientWindow::Storage, 4);
    const auto report = flows::actions::store_inventory_items(window_of(client));

    EXPECT_EQ(results(report), (std::vector<std::string>{"1 switch", "1 stored", "2 unchecked"}));
    EXPECT_FALSE(report.success);
    EXPECT_EQ(report.storage_lost, true);
    EXPECT_EQ(report.stored, 4);
    EXPECT_EQ(report.message, "เก็บเข้าคลัง 4 ครั้ง ข้าม 1 แท็บ");
    EXPECT_TRUE(lines.has("แท็บ 3: หน้าคลังปิดไปแล้ว หยุดเก็บ จะกลับไปเปิดคลังใหม่"));
    const auto json = report.to_json();
    EXPECT_EQ(json.begin().key(), "stored");
    EXPECT_EQ(std::prev(json.end()).key(), "storage_lost");
    expect_alt_only_in_bursts();
}

TEST_F(StoreLoop, AnInventoryClosedAfterATabSwitchIsReopenedAndThatTabLeftAtItsSwitch) {
    const auto client = client_with({0, 2});
    lines.on_line([&](const std::string& line) {
        // After the switch is seen, before the tab is read.
        if (line.rfind("คลิกแท็บ 3 ที่ ", 0) == 0)
            client.client->close_at(desktop.monotonic() + 0.47, ClientWindow::Inventory);
    });
    const auto report = flows::actions::store_inventory_items(window_of(client));

    EXPECT_EQ(results(report),
              (std::vector<std::string>{"1 switch", "1 stored", "2 unchecked", "3 switch", "4 unchecked"}));
    EXPECT_TRUE(report.success);
    EXPECT_FALSE(report.storage_lost);
    EXPECT_EQ(report.stored, 4);
    EXPECT_EQ(report.skipped, 2);
    EXPECT_TRUE(lines.has("แท็บ 3 หา Inventory ไม่เจอ จะเปิดใหม่แล้วไปแท็บถัดไป"));
    EXPECT_TRUE(lines.has("เปิด Inventory ใหม่แล้วลองต่อ"));
    const auto state = client.client->state();
    EXPECT_TRUE(state.is_open(ClientWindow::Inventory));
    EXPECT_EQ(state.game_keys, std::vector<std::string>{"alt+e"});
    EXPECT_EQ(state.inventory[2].size(), 4u) << "tab 3 not stored";
    expect_alt_only_in_bursts();
}

// A game notice that shows as the tab is clicked swallows every click of the switch: once the
// switch gives up, the notice is alerted and confirmed and the tab switched again.
TEST_F(StoreLoop, ANoticeThatSwallowedATabSwitchIsConfirmedAndTheSwitchMadeAgain) {
    const auto client = client_with({1});
    lines.on_line([&](const std::string& line) {
        if (line.rfind("คลิกแท็บ 2 ที่ ", 0) == 0) client.client->show_notice("Disconnected from the server.");
    });
    const auto report = flows::actions::store_inventory_items(window_of(client));

    EXPECT_EQ(results(report), (std::vector<std::string>{"1 unchecked", "2 switch", "2 stored", "3 unchecked",
                                                         "4 unchecked"}));
    EXPECT_EQ(report.stored, 2);
    EXPECT_EQ(lines.starting("แท็บ 2 ยังไม่ถูกเลือก").size(), 4u) << "the swallowed switch";
    EXPECT_TRUE(lines.has("เจอกล่องข้อความเกม จะกดปุ่มยืนยัน"));
    EXPECT_EQ(lines.starting("เจอกล่องข้อความในเกม แต่ยังไม่ได้วางลิงก์ Discord webhook").size(), 1u) << "alerted";
    const auto state = client.client->state();
    EXPECT_TRUE(state.notices.empty());
    EXPECT_EQ(state.stored, (std::vector<sim::ItemStack>{{ItemKind::Arrow, 500}, {ItemKind::SilverArrow, 200}}));
    expect_alt_only_in_bursts();
}

TEST_F(StoreLoop, EquippedArrowsMoveTheBurstToTheNextCell) {
    sim::GameClientSetup setup = hard_setup();
    setup.inventory[1].front().equipped = true;
    const auto client = client_with({1}, setup);
    ScopedSetting check{cfg::STORE_CHECK_AMMO, true};
    const auto report = flows::actions::store_inventory_items(window_of(client));

    EXPECT_TRUE(lines.has("แท็บ 2 เจอกล่องต้องลดลูกธนู/กระสุน ที่ช่อง 1,1 จะกดยืนยันแล้วไปช่องถัดไป"));
    EXPECT_EQ(lines.starting("แท็บ 2 ย้ายไปช่อง 1,2 ที่ (").size(), 1u);
    EXPECT_TRUE(lines.starting("เจอกล่องข้อความในเกม").empty()) << "confirmed without an alert";
    const auto& accounted = report.details->at(2);
    EXPECT_EQ(accounted.result, "stored");
    EXPECT_EQ(accounted.slot, (std::array{1, 0}));
    EXPECT_EQ(accounted.stored, 1);
    EXPECT_EQ(report.skipped, 4) << "three unticked, and the arrows left";
    const auto state = client.client->state();
    EXPECT_TRUE(state.notices.empty());
    EXPECT_EQ(state.stored, (std::vector<sim::ItemStack>{{ItemKind::SilverArrow, 200}}));
    EXPECT_EQ(state.notices_shown, 1);
    expect_alt_only_in_bursts();
}

// Without the arrow check the arrows' box is met once the burst is over: confirmed, with its
// alert, and the burst made once more; the box that comes again stops the tab, which counts as
// not stored.
TEST_F(StoreLoop, WithoutTheArrowCheckABurstLooksOnlyAtItsOccupancyChecks) {
    sim::GameClientSetup setup = hard_setup();
    setup.inventory[1].front().equipped = true;
    const auto client = client_with({1}, setup);
    ScopedSetting low{cfg::STORE_CLICKS_MIN, 10};
    const auto report = flows::actions::store_inventory_items(window_of(client));

    const auto presses = right_press_times();
    ASSERT_EQ(presses.size(), 20u);
    const auto frames = captures(client.hwnd);
    for (const std::size_t first : {0u, 10u}) {
        const double from = presses[first];
        const double to = presses[first + 9];
        const auto in_burst =
            std::count_if(frames.begin(), frames.end(), [&](double t) { return t > from && t < to; });
        EXPECT_GE(in_burst, 1);
        for (double t : frames) {
            if (t > from && t < to) {
                EXPECT_TRUE(t > presses[first + 7] && t <= presses[first + 8]) << t;  // the check, then click 9
            }
        }
    }
    EXPECT_EQ(lines.starting("แท็บ 2 เจอกล่องข้อความเกมระหว่างเก็บ จะแจ้ง Discord กดยืนยัน แล้วเก็บช่อง 1,1 ต่อ").size(), 1u);
    EXPECT_EQ(lines.starting("แท็บ 2 เจอกล่องข้อความเกมซ้ำอีก จะกดยืนยันแล้วหยุดแท็บนี้").size(), 1u);
    EXPECT_EQ(lines.starting("เจอกล่องข้อความในเกม แต่ยังไม่ได้วางลิงก์ Discord webhook").size(), 2u) << "alerted";
    EXPECT_FALSE(report.success);
    EXPECT_EQ(report.details->at(2).result, "fail");
    const auto state = client.client->state();
    EXPECT_TRUE(state.notices.empty());
    EXPECT_TRUE(state.stored.empty());
    expect_alt_only_in_bursts();
}

TEST_F(StoreLoop, TheBurstEndsAtItsEighthClickOnceTheTabReadsEmpty) {
    // Without the game's cursor in the pictures: resting on the clicked cell it reads as an item.
    const auto client = client_with({0}, hard_setup(false));
    ScopedSetting low{cfg::STORE_CLICKS_MIN, 10};
    const auto report = flows::actions::store_inventory_items(window_of(client));
    EXPECT_EQ(right_presses(), 8);
    EXPECT_TRUE(lines.has("แท็บ 1 ของหมดแล้ว หยุดคลิกที่ 8 ครั้ง"));
    EXPECT_EQ(report.details->at(1).clicks, 8);
    EXPECT_EQ(report.stored, 4);
}

TEST_F(StoreLoop, AStopMidBurstLetsAltGoAndPutsTheCursorBack) {
    const auto client = client_with({0});
    auto stopper = std::make_shared<StopAt>();
    sim::WindowSpec spec;
    spec.client = {2500, 1400, 2510, 1410};
    spec.visible = false;
    spec.content = stopper;
    desktop.add_window(spec);
    lines.on_line([&](const std::string& line) {
        if (line.rfind("แท็บ 1 เจอของที่ช่อง 1,1", 0) == 0) stopper->when = desktop.monotonic() + 0.5;
    });
    os::set_cursor_pos(1500, 900);
    EXPECT_THROW(flows::actions::store_inventory_items(window_of(client)), foundation::BotStopped);

    EXPECT_GT(right_presses(), 0);
    EXPECT_LT(right_presses(), 8);
    EXPECT_FALSE(desktop.key_down(os::VK_MENU));
    EXPECT_FALSE(any_key_held());
    EXPECT_EQ(desktop.cursor(), (os::Point{1500, 900}));
    EXPECT_FALSE(fs::exists(shot("inventory_store.png")));
    expect_alt_only_in_bursts();
}

}  // namespace
}  // namespace flows_test
