// The withdraw against a simulated client: the report's forms, the drags and retries, the quantity
// dialog typed and confirmed, and what the game says moved, when rows are refused, a box follows a
// drop, the weight cannot be read, the game lags, or the inventory or the storage is missing.
#include <cstdio>

#include <gtest/gtest.h>

#include "flows/quantity_dialog.h"
#include "flows/withdraw.h"
#include "flows/withdraw_targets.h"
#include "foundation/paths.h"
#include "os/input.h"
#include "transfer_fixture.h"

namespace flows_test {
namespace {

namespace cfg = foundation::config;
using sim::ClientWindow;
using sim::ItemKind;
using sim::ItemStack;

constexpr const char* kAlertWithoutAddress = "เจอกล่องข้อความในเกม แต่ยังไม่ได้วางลิงก์ Discord webhook";
constexpr const char* kNoneConfirmed = "ลากจากช่องคลังที่ติ๊กไว้แล้วยังดึงของไม่สำเร็จ";

class Withdraw : public TransferTest {
protected:
    // Ticks the rows (0-based) with their amounts.
    void tick(const cfg::IntList& rows, const cfg::IntMap& amounts) {
        ticked.emplace(cfg::STORAGE_WITHDRAW_SLOTS, rows);
        asked.emplace(cfg::STORAGE_WITHDRAW_AMOUNTS, amounts);
    }
    flows::actions::WithdrawReport withdraw(const sim::GameClientWindow& client) {
        return flows::actions::withdraw_storage_potions(window_of(client));
    }
    // The drag lines of one row, in order.
    std::vector<std::string> drags_of(int row_number) const {
        return lines.starting("ลากไอเทมช่องคลังที่ " + std::to_string(row_number) + " จำนวน ");
    }
    static bool ends_with(const std::string& text, const std::string& end) {
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    }

    std::optional<ScopedSetting<cfg::SharedSetting<cfg::IntList>>> ticked;
    std::optional<ScopedSetting<cfg::SharedSetting<cfg::IntMap>>> asked;
};

TEST_F(Withdraw, NoRowTickedTouchesNothing) {
    const auto client = add_client(hard_setup());
    tick({}, {});
    const auto report = withdraw(client);
    EXPECT_EQ(report.to_json().dump(), foundation::ordered_json({{"taken", 0},
                                                                 {"success", true},
                                                                 {"skipped", true},
                                                                 {"message", "ไม่ได้ติ๊กช่องถอนจากคลัง"}})
                                           .dump());
    EXPECT_TRUE(desktop.input_log().empty());
    for (const auto& call : desktop.call_log()) EXPECT_NE(call.name, "set_foreground_window");
    EXPECT_TRUE(captures(client.hwnd).empty());
    EXPECT_FALSE(fs::exists(temp.path() / "shots"));
}

TEST_F(Withdraw, ARefusedRowIsDraggedThreeTimesAndTheOthersAreTaken) {
    const auto client = add_client(hard_setup());
    client.client->refuse_withdrawal(ItemKind::YellowPotion);  // row index 2
    tick({0, 2, 4}, {{0, 100}, {2, 30}, {4, 50}});
    os::set_cursor_pos(1500, 900);
    const auto report = withdraw(client);

    EXPECT_EQ(report.to_json().dump(), foundation::ordered_json({{"taken", 150},
                                                                 {"rows", {1, 5}},
                                                                 {"success", true},
                                                                 {"message", "ลากจากช่องคลัง 1 5 เข้ากระเป๋า รวม 150 ชิ้น"}})
                                           .dump());
    const auto drags = drags_of(3);
    ASSERT_EQ(drags.size(), 3u);
    EXPECT_EQ(drags[0].find(" ครั้งที่ "), std::string::npos);
    EXPECT_TRUE(ends_with(drags[1], " ครั้งที่ 2"));
    EXPECT_TRUE(ends_with(drags[2], " ครั้งที่ 3"));
    EXPECT_EQ(lines.starting("ช่องคลังที่ 3 น้ำหนักยังเท่าเดิม ทั้งที่ยืนยันจำนวนแล้ว จะลากใหม่").size(), 3u)
        << "a silent refusal after a confirmed amount";
    EXPECT_TRUE(lines.has("ช่องคลังที่ 3 ไม่สำเร็จ จะไปช่องถัดไปที่ติ๊กไว้"));
    EXPECT_EQ(drags_of(1).size(), 1u);
    EXPECT_EQ(drags_of(5).size(), 1u);

    const auto state = client.client->state();
    EXPECT_EQ(state.withdrawn, (std::vector<ItemStack>{{ItemKind::WhitePotion, 100}, {ItemKind::IronOre, 50}}));
    EXPECT_EQ(state.weight, 10355 + 100 * 15 + 50 * 15);
    EXPECT_FALSE(state.is_open(ClientWindow::Quantity));
    EXPECT_EQ(state.map_clicks, 0);
    EXPECT_EQ(state.chat_typed, "");
    EXPECT_EQ(desktop.cursor(), (os::Point{1500, 900}));
    EXPECT_FALSE(any_key_held());
    for (const char* name : {"storage_withdraw_targets.png", "weight_before.png", "quantity_after_drag.png",
                             "weight_after.png", "storage_withdraw.png", "quantity_dialog.png", "quantity_typed.png",
                             "quantity_cursor_on_btn.png", "quantity_after_confirm.png"})
        EXPECT_TRUE(fs::exists(temp.path() / "shots" / name)) << name;
}

// The game refuses the drop with a box and asks for no amount.
TEST_F(Withdraw, ABoxAfterADropEndsTheWithdraw) {
    struct Case {
        int box_after_drop;
        cfg::IntList rows;
        std::string report;
    };
    const std::vector<Case> cases{
        {1, {0, 1}, foundation::ordered_json({{"taken", 0}, {"success", false}, {"message", kNoneConfirmed}}).dump()},
        {3, {0, 1, 3}, foundation::ordered_json({{"taken", 30},
                                                 {"rows", {1, 2}},
                                                 {"success", true},
                                                 {"message", "ลากจากช่องคลัง 1 2 เข้ากระเป๋า รวม 30 ชิ้น"}})
                           .dump()}};
    for (const Case& c : cases) {
        const auto client = add_client(hard_setup());
        client.client->notice_after(sim::GameAction::ItemDropped, "You are too far from the storage.", c.box_after_drop);
        client.client->close_after(sim::GameAction::ItemDropped, ClientWindow::Quantity, c.box_after_drop);
        tick(c.rows, {{0, 10}, {1, 20}, {3, 30}});
        const std::size_t dragged_before = lines.starting("ลากไอเทมช่องคลังที่ ").size();
        EXPECT_EQ(withdraw(client).to_json().dump(), c.report) << c.box_after_drop;
        EXPECT_EQ(lines.starting("ลากไอเทมช่องคลังที่ ").size() - dragged_before,
                  static_cast<std::size_t>(c.box_after_drop))
            << "nothing dragged after the box";
        EXPECT_TRUE(client.client->state().notices.empty()) << "confirmed";
        desktop.close_window(client.hwnd);
    }
    EXPECT_EQ(lines.starting("เจอกล่องแจ้งเตือนตอนลากของ จะกดยืนยันแล้วหยุดลากช่องที่เหลือ").size(), 2u);
    EXPECT_EQ(lines.starting("ปิดกล่องแจ้งเตือนแล้ว จะไม่ลากช่องคลังที่เหลือ").size(), 2u);
    EXPECT_EQ(lines.starting(kAlertWithoutAddress).size(), 2u);
}

// A box that shows over the quantity dialog was not the game's answer to the drop: confirmed, and
// the row goes on with the amount the dialog still asks for.
TEST_F(Withdraw, ABoxOverTheQuantityDialogIsConfirmedAndTheRowGoesOn) {
    const auto client = add_client(hard_setup());
    client.client->notice_after(sim::GameAction::ItemDropped, "Disconnected from the server.");
    tick({0, 1}, {{0, 10}, {1, 20}});
    EXPECT_EQ(withdraw(client).rows, (std::vector<int>{1, 2}));
    EXPECT_EQ(drags_of(1).size(), 1u);
    EXPECT_EQ(drags_of(2).size(), 1u);
    EXPECT_TRUE(lines.starting("เจอกล่องแจ้งเตือนตอนลากของ").empty());
    EXPECT_EQ(lines.starting(kAlertWithoutAddress).size(), 1u);
    const auto state = client.client->state();
    EXPECT_EQ(state.notices_shown, 1);
    EXPECT_TRUE(state.notices.empty());
    EXPECT_EQ(state.withdrawn, (std::vector<ItemStack>{{ItemKind::WhitePotion, 10}, {ItemKind::RedPotion, 20}}));
}

TEST_F(Withdraw, AConfirmedDialogCountsWhenTheWeightCannotBeRead) {
    const auto client = add_client(hard_setup());
    client.client->hide_weight_digits();
    tick({1}, {{1, 20}});  // red potions, a stack the inventory holds already: no new cell either
    const auto report = withdraw(client);
    EXPECT_EQ(report.rows, std::vector<int>{2});
    EXPECT_TRUE(lines.has("น้ำหนักหลังลาก อ่านไม่ได้ ดิบ=- ยืนยันจำนวนแล้ว อ่านน้ำหนักไม่ชัด จะไม่ลากซ้ำ"));
    EXPECT_EQ(drags_of(2).size(), 1u);
    EXPECT_EQ(client.client->state().withdrawn, (std::vector<ItemStack>{{ItemKind::RedPotion, 20}}));
    EXPECT_EQ(client.client->state().weight, 10355 + 20 * 7);
}

TEST_F(Withdraw, TheGamesOwnOverweightBoxIsConfirmedAndEndsTheWithdraw) {
    sim::GameClientSetup setup = hard_setup();
    setup.weight = 24200;
    const auto client = add_client(setup);
    tick({0, 1}, {{0, 100}, {1, 5}});
    EXPECT_EQ(withdraw(client).message, kNoneConfirmed);
    EXPECT_TRUE(lines.has("ช่องคลังที่ 1 น้ำหนักยังเท่าเดิม ทั้งที่ยืนยันจำนวนแล้ว จะลากใหม่"));
    EXPECT_TRUE(lines.has("เจอกล่องแจ้งเตือนตอนลากของ จะกดยืนยันแล้วหยุดลากช่องที่เหลือ"));
    EXPECT_EQ(lines.starting(kAlertWithoutAddress).size(), 1u);
    EXPECT_TRUE(drags_of(2).empty());
    const auto state = client.client->state();
    EXPECT_EQ(state.notices_shown, 1);
    EXPECT_TRUE(state.notices.empty());
    EXPECT_TRUE(state.withdrawn.empty());
    EXPECT_EQ(state.weight, 24200);
}

TEST_F(Withdraw, ADialogThatMovedIsConfirmedWhereItStandsNow) {
    const auto client = add_client(hard_setup());
    const cv::Point moved{-60, 40};
    lines.on_line([&](const std::string& line) {
        if (line.rfind("พิมพ์จำนวน ", 0) == 0)
            client.client->place(ClientWindow::Quantity, sim::client_layout::kQuantity.tl() + moved);
    });
    tick({1}, {{1, 15}});
    EXPECT_TRUE(withdraw(client).success);
    const cv::Point button = sim::client_layout::kQuantityButtonsTemplate.tl() + moved + cv::Point(18, 14);
    const os::Point confirm = on_screen(client, button.x, button.y);
    EXPECT_EQ(lines.starting("กดยืนยันจำนวน ที่ (" + std::to_string(confirm.x) + ", " + std::to_string(confirm.y) + ")")
                  .size(),
              1u);
    EXPECT_FALSE(lines.has("ยังเห็นกล่อง จะกด Enter"));
    EXPECT_EQ(client.client->state().withdrawn, (std::vector<ItemStack>{{ItemKind::RedPotion, 15}}));
}

TEST_F(Withdraw, ThirtyThousandIsTypedOnTheNumberPadFromAThaiLayout) {
    sim::GameClientSetup setup = hard_setup();
    setup.keyboard_layout = sim::kLayoutThai;
    const auto client = add_client(setup);
    tick({4}, {{4, 30000}});
    const auto report = withdraw(client);
    EXPECT_EQ(typed_keys(), "BBBBBB30000");
    EXPECT_EQ(report.taken, 30000) << "the amount asked for";
    const auto state = client.client->state();
    EXPECT_EQ(state.keyboard_layout, sim::kLayoutUs);
    EXPECT_EQ(state.withdrawn, (std::vector<ItemStack>{{ItemKind::IronOre, 200}})) << "all the row holds";
}

// On a lagging game the OK click's answer comes late: the Enter fallback waits for it, and runs
// only when the game let the click pass. An Enter sent while the answer was on its way would
// reach the game after the dialog went and focus its chat.
TEST_F(Withdraw, UnderLagTheEnterFallbackRunsOnlyWhenTheClickDidNothing) {
    for (const bool click_ignored : {false, true}) {
        sim::GameClientSetup setup = hard_setup();
        setup.lag = 0.4;
        const auto client = add_client(setup);
        client.client->set_close_ignores_clicks(ClientWindow::Quantity, click_ignored);
        tick({1}, {{1, 10}});
        const std::size_t enters_before = key_downs(os::VK_RETURN).size();
        EXPECT_EQ(withdraw(client).rows, std::vector<int>{2}) << click_ignored;
        EXPECT_EQ(key_downs(os::VK_RETURN).size() - enters_before, click_ignored ? 1u : 0u);
        const auto state = client.client->state();
        EXPECT_EQ(state.withdrawn, (std::vector<ItemStack>{{ItemKind::RedPotion, 10}})) << click_ignored;
        EXPECT_FALSE(state.chat_focused) << click_ignored;
        desktop.close_window(client.hwnd);
    }
}

// The inventory, opened last, stands over the storage's rows. Each row is taken once the storage
// is raised by a click on its title's free part (never its cross, never the inventory), the second
// row with the storage already in front; the drop lands where the inventory shows beside it.
class WithdrawUnderTheInventory : public Withdraw {
protected:
    void take_two_rows(cv::Point inventory_at, cv::Point storage_at, double lag) {
        sim::GameClientSetup setup = hard_setup();
        setup.lag = lag;
        setup.placement.place(ClientWindow::Inventory, inventory_at);
        setup.placement.place(ClientWindow::Storage, storage_at);
        const auto client = add_client(setup);
        tick({0, 1}, {{0, 10}, {1, 20}});
        EXPECT_EQ(withdraw(client).rows, (std::vector<int>{1, 2}));

        const auto state = client.client->state();
        EXPECT_EQ(state.withdrawn, (std::vector<ItemStack>{{ItemKind::WhitePotion, 10}, {ItemKind::RedPotion, 20}}));
        EXPECT_TRUE(state.is_open(ClientWindow::Storage) && state.is_open(ClientWindow::Inventory));
        EXPECT_EQ(state.map_clicks, 0);
        const cv::Rect title{storage_at.x, storage_at.y, 280, 22};
        const cv::Rect cross{storage_at.x + 264, storage_at.y + 2, 14, 18};
        const cv::Rect inventory{inventory_at.x, inventory_at.y, 304, 205};
        for (const int row : {1, 2}) {
            const auto raised = lines.starting("ช่องคลังที่ " + std::to_string(row) + " อยู่ใต้กระเป๋า จะคลิกคลังที่ ");
            ASSERT_EQ(raised.size(), 1u) << row;
            os::Point at;
            ASSERT_EQ(std::sscanf(raised[0].c_str() + raised[0].find('('), "(%d, %d)", &at.x, &at.y), 2);
            const os::Point origin = on_screen(client, 0, 0);
            const cv::Point p{at.x - origin.x, at.y - origin.y};
            EXPECT_TRUE(title.contains(p) && !cross.contains(p) && !inventory.contains(p)) << row << ": " << raised[0];
        }
    }
};

TEST_F(WithdrawUnderTheInventory, OverTheStorageTitle) {
    take_two_rows({200, 100}, {300, 96}, 0.3);
    // The inventory's drop point lies where the raised storage stands.
    EXPECT_EQ(lines.starting("ที่วาง ").size(), 2u);
}

TEST_F(WithdrawUnderTheInventory, OverTheRowsOnALaggingGame) { take_two_rows({150, 160}, {300, 120}, 1.0); }

TEST_F(Withdraw, AnInventoryThatNeverOpens) {
#if defined(__SANITIZE_ADDRESS__)
    // Twelve Alt+E attempts, each reading the chat twice: minutes under the sanitizers, which see
    // the same failing opening in InventoryWindow.ThreeMissesEndWithAFreshPicture and the same
    // failing layout in Withdraw.AClosedStorage.
    GTEST_SKIP() << "too slow under the sanitizers";
#endif
    sim::GameClientSetup setup = hard_setup();
    setup.open_windows = {ClientWindow::Storage};
    const auto client = add_client(setup);
    client.client->lose_keys(100);
    ScopedSetting quick{cfg::TOGGLE_CONFIRM_WAIT, 0.1};  // each miss is one look
    tick({0}, {{0, 10}});
    EXPECT_EQ(withdraw(client).to_json().dump(),
              foundation::ordered_json({{"taken", 0}, {"success", false}, {"message", "ไม่เจอกระเป๋าจะรับยา"}}).dump());
    EXPECT_EQ(lines.starting("เปิด Inventory บน ").size(), 4u);
    EXPECT_TRUE(lines.has("กระเป๋าปิดอยู่ตอนจะดึงของ จะเปิด Alt+E ก่อน"));
    EXPECT_TRUE(lines.starting("ลากไอเทมช่องคลังที่ ").empty());
}

TEST_F(Withdraw, AClosedStorage) {
    sim::GameClientSetup setup = hard_setup();
    setup.open_windows = {ClientWindow::Inventory};
    const auto client = add_client(setup);
    tick({0}, {{0, 10}});
    EXPECT_EQ(withdraw(client).message, "ไม่เจอหน้าคลังจะดึงยา");
    EXPECT_EQ(lines.starting("ไม่เจอคลังหรือกระเป๋าจากรูปคลัง=").size(), 3u);
    EXPECT_TRUE(left_presses().empty());
}

TEST_F(Withdraw, AStorageTitleOutsideItsGatesStillGivesALayoutAndItsPicture) {
    sim::GameClientSetup setup = hard_setup();
    // Above where the storage title is looked for, and tinted so its light panel is not found either.
    setup.placement.place(ClientWindow::Storage, {600, 60});
    setup.look.drift[ClientWindow::Storage].tint = cv::Scalar(0, 0, 255);
    setup.look.drift[ClientWindow::Storage].tint_strength = 0.45;
    const auto client = add_client(setup);
    const auto window = window_of(client);
    const auto layout = flows::actions::_withdraw_layout(window);
    ASSERT_TRUE(layout);
    EXPECT_TRUE(layout->storage.found);
    EXPECT_TRUE(layout->storage.ignored) << "a raw match its gates refused";
    EXPECT_NEAR(layout->storage.box->y, 60, 1);
    EXPECT_EQ(layout->dest, on_screen(client, 70 + 102, 190 + 108));
    ASSERT_EQ(layout->rows.size(), 7u);
    EXPECT_TRUE(lines.has("ยังไม่เจอรูปเตรียมเครื่อง จะใช้รูปในชุดโปรแกรม คลิกช่องอาจเพี้ยน ให้กดเตรียมเครื่องบนเครื่องนี้"));

    flows::actions::_mark_withdraw_targets(window, *layout, {0, 2});
    const auto picture = foundation::paths::read_image(temp.path() / "shots" / "storage_withdraw_targets.png");
    ASSERT_TRUE(picture);
    const auto mark_at = [&](int x, int y) { return picture->at<cv::Vec3b>(y, x); };
    for (const auto& row : layout->rows) {
        const bool ticked = row.index == 0 || row.index == 2;
        EXPECT_EQ(mark_at(row.cx + 7, row.cy), ticked ? cv::Vec3b(0, 0, 255) : cv::Vec3b(80, 80, 80)) << row.index;
    }
    EXPECT_EQ(mark_at(70 + 102 + 7, 190 + 108), cv::Vec3b(0, 200, 0));
}

TEST_F(Withdraw, AQuantityWaitOfNoTimeTakesNoLook) {
    const auto client = add_client(hard_setup());
    EXPECT_FALSE(flows::actions::_wait_quantity_button(window_of(client), 0));
    EXPECT_EQ(captures(client.hwnd).size(), 1u) << "the picture only";
    EXPECT_TRUE(fs::exists(temp.path() / "shots" / "quantity_dialog.png"));
}

}  // namespace
}  // namespace flows_test
