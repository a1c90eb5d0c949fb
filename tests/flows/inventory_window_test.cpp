// Opening the inventory against a simulated client: no key for an open inventory, Alt+E under lag
// with the delay learned, an inventory the player opens while the chat is being left, and three
// misses that end with a fresh picture.
#include <gtest/gtest.h>

#include <opencv2/imgcodecs.hpp>

#include "flows/inventory_window.h"
#include "foundation/lag.h"
#include "foundation/paths.h"
#include "os/input.h"
#include "vision/events.h"
#include "transfer_fixture.h"

namespace flows_test {
namespace {

using sim::ClientWindow;

class InventoryWindow : public TransferTest {
protected:
    sim::GameClientSetup closed_inventory(double lag = 0) {
        sim::GameClientSetup setup = hard_setup();
        setup.open_windows = {ClientWindow::Storage};
        setup.lag = lag;
        return setup;
    }
    // Presses by the program, not by the player at the keyboard.
    int program_presses(unsigned vk) const {
        int count = 0;
        for (const auto& e : key_downs(vk))
            if (e.source != sim::InputSource::Hardware) ++count;
        return count;
    }
};

TEST_F(InventoryWindow, AnOpenInventoryIsNotTouched) {
    const auto client = add_client(hard_setup());
    const auto window = window_of(client);
    const auto opening = flows::actions::open_inventory(window);

    EXPECT_TRUE(opening.success);
    EXPECT_TRUE(opening.image_confirmed);
    EXPECT_FALSE(opening.pressed_key);
    EXPECT_FALSE(opening.chat);
    ASSERT_TRUE(opening.events);
    EXPECT_EQ(opening.events->hits.size(), vision::EVENTS.size());
    EXPECT_TRUE(opening.events->at("inventory").found);
    EXPECT_EQ(fs::path(opening.screenshot).filename(), "inventory_open_" + std::to_string(client.hwnd) + ".png");
    EXPECT_TRUE(fs::exists(opening.screenshot));
    EXPECT_EQ(opening.message, "ยืนยันภาพ Inventory แล้ว");
    EXPECT_TRUE(lines.has("Inventory เปิดอยู่แล้ว จะไม่กด Alt+E"));
    EXPECT_TRUE(desktop.input_log().empty());
    EXPECT_TRUE(flows::actions::inventory_is_open(window));
}

TEST_F(InventoryWindow, AltEUnderLagIsConfirmedAndTheDelayLearned) {
    const auto client = add_client(closed_inventory(2.4));
    const auto opening = flows::actions::open_inventory(window_of(client));

    EXPECT_TRUE(opening.success);
    EXPECT_EQ(opening.pressed_key, "alt+e");
    ASSERT_TRUE(opening.chat);
    EXPECT_TRUE(opening.chat->safe);
    ASSERT_TRUE(opening.events);
    EXPECT_EQ(opening.events->hits.size(), 1u) << "the events of the image wait";
    EXPECT_EQ(client.client->state().game_keys, std::vector<std::string>{"alt+e"});
    EXPECT_EQ(program_presses('E'), 1);
    EXPECT_TRUE(lines.starting("ยังไม่เจอ Inventory (").empty());
    EXPECT_GT(foundation::lag::factor(), 1.5) << "a reaction after 2.4 of 3.0 s raises the factor";
    EXPECT_FALSE(any_key_held());
}

TEST_F(InventoryWindow, ThePlayerOpensItWhileTheChatIsLeft) {
    sim::GameClientSetup setup = closed_inventory();
    setup.chat_open = true;
    const auto client = add_client(setup);
    client.client->lose_keys(1);  // the first Alt+E never reaches the game
    ScopedSetting quick{foundation::config::TOGGLE_CONFIRM_WAIT, 0.3};
    lines.on_line([&](const std::string& line) {
        if (line != "ขั้น: กด Alt+E เปิดกระเป๋า ครั้งที่ 2") return;
        desktop.hardware_vk(os::VK_MENU, true);
        desktop.hardware_vk('E', true);
        desktop.hardware_vk('E', false);
        desktop.hardware_vk(os::VK_MENU, false);
    });
    const auto opening = flows::actions::open_inventory(window_of(client));

    EXPECT_TRUE(opening.success);
    EXPECT_EQ(opening.pressed_key, "alt+e") << "pressed in the first attempt";
    EXPECT_TRUE(lines.has("Inventory เปิดอยู่หลังออกจากแชท จะไม่กด Alt+E"));
    EXPECT_EQ(program_presses('E'), 1) << "no key in the second attempt";
    EXPECT_EQ(lines.starting("ขั้น: กด Alt+E เปิดกระเป๋า ครั้งที่ ").size(), 2u);
    EXPECT_FALSE(client.client->state().chat_open);
    EXPECT_EQ(client.client->state().chat_typed, "");
}

TEST_F(InventoryWindow, ThreeMissesEndWithAFreshPicture) {
    const auto client = add_client(closed_inventory(10.0));  // the game answers long after the waits
    ScopedSetting quick{foundation::config::TOGGLE_CONFIRM_WAIT, 0.2};
    int misses = 0;
    lines.on_line([&](const std::string& line) {
        // The storage closes during the last pause, after the last wait's picture.
        if (line.rfind("ยังไม่เจอ Inventory (", 0) == 0 && ++misses == 3)
            client.client->close_at(desktop.monotonic() + 0.2, ClientWindow::Storage);
    });
    const auto opening = flows::actions::open_inventory(window_of(client));

    EXPECT_FALSE(opening.success);
    EXPECT_FALSE(opening.image_confirmed);
    EXPECT_EQ(opening.pressed_key, "alt+e");
    EXPECT_EQ(opening.message, "กด Alt+E แล้ว แต่ยังยืนยันภาพ Inventory ไม่ได้");
    EXPECT_EQ(program_presses('E'), 3);
    EXPECT_EQ(lines.starting("ยังไม่เจอ Inventory (").size(), 3u);
    EXPECT_EQ(foundation::lag::factor(), 3.0) << "three timeouts: 1.5 cubed, held at the ceiling";
    const auto picture = foundation::paths::read_image(opening.screenshot);
    ASSERT_TRUE(picture);
    EXPECT_FALSE(vision::find_event(*picture, "kafra_storage").found) << "taken after the last pause";
    EXPECT_FALSE(any_key_held());
}

}  // namespace
}  // namespace flows_test
