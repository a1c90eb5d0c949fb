// A whole storage visit by hand, through the operating-system boundary the program uses: keys
// and clicks go through the system input queue into a lagging simulated client on the simulated
// desktop, in virtual time, and the client's state shows what the visit did to the game.
#include <algorithm>

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include "os/capture.h"
#include "os/clock.h"
#include "os/input.h"
#include "os/window.h"
#include "sim/desktop.h"
#include "sim/game_client_layout.h"
#include "sim/game_client_window.h"

namespace {

namespace L = sim::client_layout;
using sim::ClientWindow;
using sim::ItemKind;
using sim::ItemStack;

// Set-1 scan codes, as the program sends keys.
constexpr std::uint16_t kCtrl = 0x1D, kAlt = 0x38, kEight = 0x09, kE = 0x12, kBack = 0x0E, kNumLock = 0x45;
constexpr std::uint16_t kPad1 = 0x4F, kPad2 = 0x50, kPad0 = 0x52;
constexpr unsigned WM_INPUTLANGCHANGEREQUEST = 0x0050;

class ClientVisit : public ::testing::Test {
protected:
    void SetUp() override {
        desktop.use_virtual_time();
        sim::GameClientSetup setup;
        setup.lag = 0.25;
        setup.keyboard_layout = sim::kLayoutThai;
        game = sim::add_game_client(desktop, origin, setup);
        desktop.activate(game.hwnd);
    }

    void key(std::uint16_t scan, bool down) {
        std::uint32_t flags = os::KEYEVENTF_SCANCODE | (down ? 0 : os::KEYEVENTF_KEYUP);
        ASSERT_EQ(os::send_input({os::InputRecord::key({0, scan, flags, 0, 0})}), 1u);
        os::sleep(0.03);
    }
    void press(std::uint16_t scan) {
        key(scan, true);
        key(scan, false);
    }
    void chord(std::uint16_t modifier, std::uint16_t scan) {
        key(modifier, true);
        press(scan);
        key(modifier, false);
    }
    void button(std::uint32_t flag) {
        os::MouseInput m;
        m.dwFlags = flag;
        ASSERT_EQ(os::send_input({os::InputRecord::mouse(m)}), 1u);
    }
    void move_to(cv::Point client) { ASSERT_TRUE(os::set_cursor_pos(origin.x + client.x, origin.y + client.y)); }
    void click(cv::Point client) {
        move_to(client);
        os::sleep(0.03);
        button(os::MOUSEEVENTF_LEFTDOWN);
        os::sleep(0.04);
        button(os::MOUSEEVENTF_LEFTUP);
        os::sleep(0.3);  // the game's lag
    }
    void drag(cv::Point from, cv::Point to) {
        move_to(from);
        button(os::MOUSEEVENTF_LEFTDOWN);
        os::sleep(0.3);  // held long enough to pick the item up
        for (int k = 1; k <= 20; ++k) {
            move_to(from + (to - from) * k / 20);
            os::sleep(0.02);
        }
        button(os::MOUSEEVENTF_LEFTUP);
        os::sleep(0.3);
    }
    cv::Mat screen_of_client() {
        auto shot = os::grab_screen({origin.x, origin.y, origin.x + L::kWidth, origin.y + L::kHeight});
        cv::Mat bgra(shot->height, shot->width, CV_8UC4, shot->bytes.data()), bgr;
        cv::cvtColor(bgra, bgr, cv::COLOR_BGRA2BGR);
        return bgr;
    }
    static cv::Point centre(const cv::Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

    sim::Desktop desktop;
    sim::DesktopScope scope{desktop};
    const os::Point origin{120, 60};
    sim::GameClientWindow game;
};

TEST_F(ClientVisit, StoresOneTabWithdrawsOneRowAndClosesEverything) {
    // Storage: the hotkey, storage 1, confirm, then the Kafra notice's close button.
    chord(kCtrl, kEight);
    os::sleep(0.3);
    ASSERT_TRUE(game.client->state().is_open(ClientWindow::StorageSelect));
    click(centre(L::kSelectOption[0]));
    click(centre(L::kSelectOk));
    ASSERT_TRUE(game.client->state().is_open(ClientWindow::KafraNotice));
    click(centre(L::kKafraNoticeClose));
    chord(kAlt, kE);
    os::sleep(0.3);
    ASSERT_EQ(game.client->state().windows, (std::vector{ClientWindow::Storage, ClientWindow::Inventory}));
    cv::Mat shown = screen_of_client();
    EXPECT_EQ(cv::norm(shown, game.client->frame(), cv::NORM_INF), 0) << "the desktop shows the client's frame";

    // One tab: Alt held, right clicks on its first cell until it is empty.
    click(centre(L::inventory_tab(0)));
    move_to(centre(L::inventory_cell(0)));
    key(kAlt, true);
    for (int k = 0; k < 6; ++k) {
        button(os::MOUSEEVENTF_RIGHTDOWN);
        os::sleep(0.02);
        button(os::MOUSEEVENTF_RIGHTUP);
        os::sleep(0.08);
    }
    key(kAlt, false);
    os::sleep(0.3);
    EXPECT_TRUE(game.client->state().inventory[0].empty());

    // One row: dragged onto the inventory, its amount typed on the number pad.
    drag(centre(L::storage_picture(0)), L::kInventoryTitleTemplate.tl() + cv::Point(102, 108));
    ASSERT_TRUE(game.client->state().is_open(ClientWindow::Quantity));
    ASSERT_TRUE(os::post_message(game.hwnd, WM_INPUTLANGCHANGEREQUEST, 0, static_cast<std::intptr_t>(sim::kLayoutUs)));
    if (!desktop.numlock_on()) press(kNumLock);
    for (int k = 0; k < 6; ++k) press(kBack);
    for (std::uint16_t digit : {kPad1, kPad2, kPad0}) press(digit);
    os::sleep(0.3);
    EXPECT_EQ(game.client->state().quantity_text, "120");
    click(L::kQuantityButtonsTemplate.tl() + cv::Point(18, 14));

    // Everything closed again.
    click(centre(L::kStorageCloseButton));
    click(centre(L::kInventoryCloseX));

    sim::ClientState s = game.client->state();
    EXPECT_TRUE(s.windows.empty());
    EXPECT_EQ(s.stored, (std::vector<ItemStack>{{ItemKind::RedPotion, 120},
                                                 {ItemKind::OrangePotion, 45},
                                                 {ItemKind::Apple, 30},
                                                 {ItemKind::GreenHerb, 12}}));
    EXPECT_EQ(s.withdrawn, (std::vector<ItemStack>{{ItemKind::WhitePotion, 120}}));
    EXPECT_EQ(s.inventory[0], (std::vector<ItemStack>{{ItemKind::WhitePotion, 120}}));
    EXPECT_EQ(s.weight, 10355 - 120 * 7 - 45 * 10 - 30 * 2 - 12 * 3 + 120 * 15);
    EXPECT_EQ(s.keyboard_layout, sim::kLayoutUs);
    EXPECT_EQ(s.game_keys, (std::vector<std::string>{"ctrl+8", "alt+e"}));
    EXPECT_EQ(s.map_clicks, 0);
    EXPECT_TRUE(s.chat_typed.empty());
}

TEST_F(ClientVisit, NothingReachesAnElevatedGameThroughTheSystemQueue) {
    sim::GameWindowOptions elevated;
    elevated.elevated = true;
    auto other = sim::add_game_client(desktop, {1200, 60}, {}, elevated);
    desktop.activate(other.hwnd);
    chord(kAlt, kE);
    os::sleep(0.3);
    EXPECT_FALSE(other.client->state().is_open(ClientWindow::Inventory));
    desktop.hardware_key(kAlt, false, true);
    desktop.hardware_key(kE, false, true);
    desktop.hardware_key(kE, false, false);
    desktop.hardware_key(kAlt, false, false);
    EXPECT_TRUE(other.client->state().is_open(ClientWindow::Inventory));
}

TEST_F(ClientVisit, ABlackPrintWindowAnswerLeavesTheScreenAsItIs) {
    sim::GameWindowOptions black;
    black.print_black = true;
    auto other = sim::add_game_client(desktop, {120, 60}, {}, black);
    auto printed = os::print_window(other.hwnd, os::PW_RENDERFULLCONTENT);
    ASSERT_TRUE(printed);
    EXPECT_TRUE(std::all_of(printed->bytes.begin(), printed->bytes.end(), [](std::uint8_t b) { return b == 0; }));
    EXPECT_EQ(cv::norm(screen_of_client(), other.client->frame(), cv::NORM_INF), 0);
}

}  // namespace
