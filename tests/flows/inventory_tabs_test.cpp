// Switching inventory tabs against a simulated client whose tabs can be slow, stuck or colourless:
// the clicks each attempt makes, the retry lines, the lag factor and the answer.
#include <gtest/gtest.h>

#include "flows/inventory_tabs.h"
#include "foundation/capture.h"
#include "foundation/lag.h"
#include "vision/window_identification.h"
#include "transfer_fixture.h"

namespace flows_test {
namespace {

class InventoryTabs : public TransferTest {
protected:
    // Switches the client's inventory to the tab of `index`, as the store loop asks for it.
    bool switch_to(const sim::GameClientWindow& client, int index) {
        const auto window = window_of(client);
        const cv::Mat frame = foundation::capture::grab_bgr(window);
        const vision::Box title = *vision::find_withdraw_inventory(frame).box;
        const vision::TabPoint tab = vision::inventory_tab_points(frame, title).at(index);
        tab_point = on_screen(client, tab.cx, tab.cy);
        return flows::actions::_switch_inventory_tab(window, tab, title, tab_point);
    }
    int presses_on_tab() const {
        int count = 0;
        for (const Press& p : left_presses()) count += p.at == tab_point;
        return count;
    }

    os::Point tab_point;
};

TEST_F(InventoryTabs, AnAlreadySelectedTabIsConfirmedByItsFirstReading) {
    const auto client = add_client(hard_setup());
    EXPECT_TRUE(switch_to(client, 0));
    EXPECT_EQ(presses_on_tab(), 2) << "the top tab is clicked twice on its first attempt";
    EXPECT_TRUE(lines.starting("แท็บ 1").empty());
    EXPECT_EQ(client.client->state().inventory_tab, 0);
}

TEST_F(InventoryTabs, ASwallowedFirstClickIsConfirmedOnTheSecondAttempt) {
    const auto client = add_client(hard_setup());
    client.client->swallow_tab_clicks(1);
    EXPECT_TRUE(switch_to(client, 2));
    EXPECT_EQ(presses_on_tab(), 2);
    EXPECT_EQ(lines.starting("แท็บ 3 ยังไม่ถูกเลือก (ตอนนี้แท็บ 1 สี [").size(), 1u);
    EXPECT_TRUE(lines.has("แท็บ 3 เปลี่ยนแล้วหลังคลิกครั้งที่ 2"));
    EXPECT_EQ(client.client->state().inventory_tab, 2);
}

TEST_F(InventoryTabs, ATabThatRefusesIsReportedAfterFourAttempts) {
    sim::GameClientSetup setup = hard_setup();
    setup.inventory_tab = 1;
    const auto client = add_client(setup);
    client.client->refuse_tab(0);
    EXPECT_FALSE(switch_to(client, 0));
    EXPECT_EQ(presses_on_tab(), 5) << "two on the first attempt, one on each of the three others";
    const auto retries = lines.starting("แท็บ 1 ยังไม่ถูกเลือก (ตอนนี้แท็บ 2 สี [");
    ASSERT_EQ(retries.size(), 4u);
    EXPECT_NE(retries.back().find(") จะคลิกซ้ำ ครั้งที่ 5"), std::string::npos) << retries.back();
    EXPECT_EQ(foundation::lag::factor(), 3.0) << "four timeouts";
    EXPECT_EQ(client.client->state().inventory_tab, 1);
}

TEST_F(InventoryTabs, ColourlessIconsFallBackAfterALagScaledPause) {
    const auto client = add_client(hard_setup());
    client.client->set_tab_icons_colourless();
    double fallback_at = 0;
    lines.on_line([&](const std::string& line) {
        if (line == "แท็บ 2: อ่านสีแท็บไม่ได้ จะเก็บต่อแบบเดิม") fallback_at = desktop.monotonic();
    });
    EXPECT_TRUE(switch_to(client, 1));
    EXPECT_EQ(lines.starting("แท็บ 2 ยังไม่ถูกเลือก (ตอนนี้แท็บ ? สี [0, 0, 0, 0]) จะคลิกซ้ำ ครั้งที่ ").size(), 4u);
    ASSERT_GT(fallback_at, 0);
    EXPECT_NEAR(desktop.monotonic() - fallback_at, 0.7 * foundation::lag::factor(), 1e-9);
    EXPECT_EQ(foundation::lag::factor(), 3.0);
    EXPECT_EQ(client.client->state().inventory_tab, 1) << "the game switched all the same";
}

}  // namespace
}  // namespace flows_test
