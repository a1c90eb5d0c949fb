// Two faults of the withdraw, each shown on the client where it bites: the quantity dialog drawn as a
// message box taken for a game notice right after the drop, and a weight check that cut its crops
// where an inventory template that matched nowhere had its best score.
#include <gtest/gtest.h>

#include "flows/withdraw.h"
#include "transfer_fixture.h"

namespace flows_test {
namespace {

namespace cfg = foundation::config;
namespace L = sim::client_layout;
using sim::ClientWindow;
using sim::ItemKind;
using sim::ItemStack;

class TransferFaults : public TransferTest {
protected:
    TransferFaults() {
        ticked.emplace(cfg::STORAGE_WITHDRAW_SLOTS, cfg::IntList{1});
        asked.emplace(cfg::STORAGE_WITHDRAW_AMOUNTS, cfg::IntMap{{1, 40}});
    }
    std::optional<ScopedSetting<cfg::SharedSetting<cfg::IntList>>> ticked;
    std::optional<ScopedSetting<cfg::SharedSetting<cfg::IntMap>>> asked;
};

TEST_F(TransferFaults, AQuantityDialogLikeAMessageBoxIsFilledInNotTakenForANotice) {
    sim::GameClientSetup shown = hard_setup(false);
    shown.open_windows.push_back(ClientWindow::Quantity);
    sim::GameClient sample(shown);
    sample.set_quantity_look(sim::QuantityLook::MessageBox);
    // The user's template of the confirm button, cut from the game as the dialog shows: OK and a margin.
    const cv::Rect ok = L::kQuantityBoxOk;
    add_user_template("quantity_confirm.png", sample.frame()(cv::Rect(ok.x - 4, ok.y - 4, ok.width + 8, ok.height + 8)).clone());

    const auto client = add_client(hard_setup());
    client.client->set_quantity_look(sim::QuantityLook::MessageBox);
    const auto report = flows::actions::withdraw_storage_potions(window_of(client));

    EXPECT_EQ(report.rows, std::vector<int>{2});
    EXPECT_EQ(report.taken, 40);
    EXPECT_EQ(typed_keys(), "BBBBBB40");
    EXPECT_TRUE(lines.starting("เจอกล่องข้อความ").empty()) << "no notice handled, no alert";
    const auto state = client.client->state();
    EXPECT_EQ(state.withdrawn, (std::vector<ItemStack>{{ItemKind::RedPotion, 40}}));
    EXPECT_FALSE(state.is_open(ClientWindow::Quantity));
}

TEST_F(TransferFaults, AnInventoryTemplateThatMatchesNowhereLeavesARefusedRowUndelivered) {
    cv::Mat noise(20, 280, CV_8UC3);
    cv::RNG(99).fill(noise, cv::RNG::UNIFORM, 0, 256);
    add_user_template("inventory.png", noise);
    const auto client = add_client(hard_setup());
    client.client->refuse_withdrawal(ItemKind::RedPotion);
    const auto report = flows::actions::withdraw_storage_potions(window_of(client));

    EXPECT_EQ(report.message, "ลากจากช่องคลังที่ติ๊กไว้แล้วยังดึงของไม่สำเร็จ");
    EXPECT_EQ(lines.starting("ลากไอเทมช่องคลังที่ 2 จำนวน 40 ").size(), 3u);
    EXPECT_EQ(lines.starting("ช่องคลังที่ 2 น้ำหนักยังเท่าเดิม ทั้งที่ยืนยันจำนวนแล้ว จะลากใหม่").size(), 3u);
    EXPECT_TRUE(client.client->state().withdrawn.empty());
}

}  // namespace
}  // namespace flows_test
