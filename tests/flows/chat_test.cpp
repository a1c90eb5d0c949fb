// Leaving the chat against the simulated client: the chat log closed by its four-bar button, the
// typing field left by a click on a title, never Enter and never the map.
#include <gtest/gtest.h>

#include <opencv2/core.hpp>

#include "flows/chat.h"
#include "flows/line_values.h"
#include "os/input.h"
#include "sim/game_client_layout.h"
#include "flows_fixture.h"

namespace flows_test {
namespace {

namespace L = sim::client_layout;
using sim::ClientWindow;

class Chat : public FlowTest {
protected:
    void expect_nothing_typed_or_walked(const sim::GameClientWindow& client) const {
        for (const auto& entry : desktop.input_log()) EXPECT_FALSE(entry.is_key && entry.vk == os::VK_RETURN);
        const auto state = client.client->state();
        EXPECT_EQ(state.chat_typed, "");
        EXPECT_EQ(state.map_clicks, 0);
    }
    // Where the flows click a title box of the client: a third in, half down.
    os::Point title_point(const sim::GameClientWindow& client, const cv::Rect& box) const {
        return on_screen(client, box.x + std::min(60, std::max(20, box.width / 3)), box.y + std::max(7, box.height / 2));
    }
};

TEST_F(Chat, OpenFocusedOrWithItsButtonUnseen) {
    enum class Start { Open, OpenAndFocused, OpenButtonUnseen };
    for (Start start : {Start::Open, Start::OpenAndFocused, Start::OpenButtonUnseen}) {
        desktop.clear_logs();
        sim::GameClientSetup setup;
        setup.chat_open = true;
        setup.chat_focused = start == Start::OpenAndFocused;
        const auto client = add_client(setup);
        desktop.activate(client.hwnd);
        if (start == Start::OpenButtonUnseen) {
            cv::Mat unlike(24, 24, CV_8UC3);
            cv::RNG(3).fill(unlike, cv::RNG::UNIFORM, 0, 256);
            add_user_template("chat_open.png", unlike);
        }
        const auto before = lines.all().size();

        const auto result = flows::actions::close_chat_first(window_of(client));

        const auto all = lines.all();
        const std::vector<std::string> said(all.begin() + static_cast<long>(before), all.end());
        ASSERT_GE(said.size(), 3u);
        EXPECT_EQ(said[0], "ขั้นแรก: อ่านภาพแชท แล้วออกจากช่องพิมพ์ก่อนกดคีย์");
        EXPECT_EQ(said[1], "ยืนยันภาพแล้ว แชทเปิด (เจอ General Message score=1.0)");
        const auto presses = left_presses();
        const os::Point toggle = on_screen(client, L::kChatToggle.x + 12, L::kChatToggle.y + 12);
        switch (start) {
            case Start::Open:
                EXPECT_EQ(said[2], "คลิกปุ่มสี่ขีดเพื่อปิดแชทที่ " + flows::actions::show(toggle));
                ASSERT_EQ(presses.size(), 1u);
                EXPECT_EQ(presses[0].at, toggle);
                EXPECT_FALSE(client.client->state().chat_open);
                EXPECT_EQ(result.reading.state, "closed");
                break;
            case Start::OpenAndFocused: {
                ASSERT_EQ(presses.size(), 2u);
                EXPECT_EQ(presses[0].at, toggle);
                EXPECT_EQ(presses[1].at, window_of(client).title_bar_point());  // the field stays focused
                EXPECT_TRUE(result.reading.focused);
                break;
            }
            case Start::OpenButtonUnseen:
                EXPECT_EQ(said[2], "ยังไม่เจอปุ่มสี่ขีด จะไม่กด Enter (กดแล้วจะโฟกัสแชท)");
                ASSERT_EQ(presses.size(), 1u);
                EXPECT_EQ(presses[0].at, title_point(client, L::kChatLogTemplate));
                EXPECT_TRUE(client.client->state().chat_open);
                EXPECT_EQ(result.reading.state, "open");
                break;
        }
        EXPECT_TRUE(lines.has("ออกจากช่องพิมพ์ก่อนกดปุ่มลัด"));
        EXPECT_TRUE(result.safe);
        EXPECT_TRUE(result.to_json().at("safe").get<bool>());
        expect_nothing_typed_or_walked(client);
        std::filesystem::remove(temp.path() / "user_templates" / "chat_open.png");
        desktop.close_window(client.hwnd);
    }
}

TEST_F(Chat, OnlyTheStorageTitleWhenStorageAndInventoryShow) {
    sim::GameClientSetup setup;
    setup.chat_focused = true;
    setup.open_windows = {ClientWindow::Storage, ClientWindow::Inventory};
    const auto client = add_client(setup);
    desktop.clear_logs();
    flows::actions::unfocus_chat(window_of(client));
    const auto presses = left_presses();
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses[0].at, title_point(client, L::kStorageTitleTemplate));
    EXPECT_TRUE(lines.has("คลิกหัวข้อคลังที่ " + flows::actions::show(presses[0].at) + " เพื่อออกจากช่องพิมพ์"));
    expect_nothing_typed_or_walked(client);
    EXPECT_FALSE(client.client->state().chat_focused);
}

TEST_F(Chat, AnInventoryAt077IsNotClicked) {
    sim::GameClientSetup setup;
    setup.chat_open = true;
    setup.open_windows = {ClientWindow::Inventory};
    const auto client = add_client(setup);
    const double score = install_score_band("inventory", client.client->frame(), 0.77);
    ASSERT_NEAR(score, 0.77, 0.003);
    desktop.clear_logs();
    flows::actions::unfocus_chat(window_of(client));
    const auto presses = left_presses();
    ASSERT_EQ(presses.size(), 1u);  // the chat log's title comes next
    EXPECT_EQ(presses[0].at, title_point(client, L::kChatLogTemplate));
    expect_nothing_typed_or_walked(client);
}

TEST_F(Chat, NothingToLeave) {
    const auto client = add_client();
    desktop.clear_logs();
    flows::actions::unfocus_chat(window_of(client));
    EXPECT_TRUE(left_presses().empty());
    EXPECT_TRUE(lines.all().empty());
}

}  // namespace
}  // namespace flows_test
