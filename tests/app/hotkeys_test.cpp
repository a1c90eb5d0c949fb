// The two global keys through the simulated desktop, their debounce and fallback shortcuts, the
// unstick request, and the webhook test against a real HTTPS server on 127.0.0.1.
#include <gtest/gtest.h>

#include <QShortcut>
#include <QWindow>

#include "../flows/https_server.h"
#include "desktop_view.h"
#include "function_key_relay.h"
#include "flows/webhook_transport.h"
#include "run_fixture.h"

namespace app_test {
namespace {

constexpr unsigned VK_F8 = 0x77;
constexpr unsigned VK_F9 = 0x78;

class Hotkeys : public RunTest {
protected:
    void open_with_keys() {
        game = client(16);
        open({.hotkeys = true, .discovery = {}});
        tick_all();
    }
    void press(unsigned vk) {
        desktop.hardware_vk(vk, true);
        desktop.hardware_vk(vk, false);
    }
    int starts() const { return count_logged("เริ่มแล้ว — จอ 1 ทุก 30 นาที"); }

    sim::GameClientWindow game;
};

TEST_F(Hotkeys, BothKeysWatchOnTheirOwnThreadsAndF9OnTheDesktopToggles) {
    open_with_keys();
    ASSERT_TRUE(until_logged("กด F9 เพื่อเริ่มหรือหยุดได้ แม้กำลังเล่นเกมอยู่", 3));
    const auto registering = callers("register_hot_key");
    ASSERT_EQ(registering.size(), 2u);
    EXPECT_NE(registering[0], registering[1]);
    for (const std::uint32_t thread : registering) EXPECT_NE(thread, os::get_current_thread_id());

    press(VK_F9);
    ASSERT_TRUE(pump_until([&] { return running(); }));
    EXPECT_EQ(starts(), 1);
    pump_for(0.4);
    press(VK_F9);
    ASSERT_TRUE(pump_until([&] { return !running(); }));
    EXPECT_EQ(ui->log.back(), "หยุดแล้ว");
}

// As the program runs away from Windows: the desktop's view and the relay of the hotkey keys.
TEST_F(Hotkeys, F9TypedInTheDesktopsViewOrInTheMainWindowToggles) {
    app::KeyForwarder keys(desktop);
    app::DesktopView view(desktop, keys);
    const app::FunctionKeyRelay relay(keys, &view);
    open_with_keys();
    ASSERT_TRUE(pump_until([&] { return ui->run._hotkey->ok(); }, 3));
    view.show();
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));

    QTest::keyClick(view.windowHandle(), Qt::Key_F9);
    ASSERT_TRUE(pump_until([&] { return running(); }));
    EXPECT_EQ(starts(), 1);
    pump_for(0.4);  // past the debounce
    ui->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ui.get()));
    QTest::keyClick(ui->windowHandle(), Qt::Key_F9);
    ASSERT_TRUE(pump_until([&] { return !running(); }));
    pump_for(0.4);
    EXPECT_FALSE(running()) << "one press, one toggle";
    EXPECT_EQ(starts(), 1);
}

// In virtual time: the debounce reads the desktop's clock, which only the test moves.
TEST_F(Hotkeys, PressesCloserThanTheDebounceToggleOnce) {
    desktop.use_virtual_time();
    open_with_keys();
    ASSERT_TRUE(pump_until([&] { return ui->run._hotkey->ok(); }, 3));
    press(VK_F9);  // the first press is always taken
    ASSERT_TRUE(pump_until([&] { return running(); }));
    desktop.sleep(0.2);
    press(VK_F9);
    pump_for(0.5);
    EXPECT_TRUE(running()) << "dropped";
    desktop.sleep(0.2);  // 0.4 s after the taken press
    press(VK_F9);
    ASSERT_TRUE(pump_until([&] { return !running(); }));
    desktop.sleep(0.4);
    press(VK_F9);
    ASSERT_TRUE(pump_until([&] { return running(); }));
    EXPECT_EQ(starts(), 2);
}

TEST_F(Hotkeys, WithoutTheSystemWideKeysTheWindowsOwnShortcutsServe) {
    desktop.reserve_hotkey(0, VK_F9);
    desktop.reserve_hotkey(0, VK_F8);
    desktop.refuse_hooks(true);
    open_with_keys();
    ASSERT_TRUE(until_logged("ปุ่ม F9 ใช้ได้ตอนโฟกัสหน้าต่างบอทเท่านั้น", 3));
    ASSERT_TRUE(pump_until([&] { return ui->findChildren<QShortcut*>().size() == 2; }));  // F8's too
    EXPECT_EQ(std::count_if(ui->log.begin(), ui->log.end(), [](const std::string& line) { return line.starts_with("ปุ่ม F"); }), 1)
        << "the unstick key's check is silent";

    QTest::keyClick(ui->windowHandle(), Qt::Key_F9);
    ASSERT_TRUE(pump_until([&] { return running(); }));
    QTest::keyClick(ui->windowHandle(), Qt::Key_F9);  // within the debounce: dropped
    pump_for(0.2);
    EXPECT_TRUE(running());
    QTest::keyClick(ui->windowHandle(), Qt::Key_F8);
    EXPECT_TRUE(until_logged("ปลดคีย์กับเมาส์ที่ค้างแล้ว ลองพิมพ์หรือขยับเมาส์ดู"));
}

TEST_F(Hotkeys, UnstickReleasesWhatIsHeldWhetherARunIsBusyOrNot) {
    visits.script(1, ScriptedVisits::holding(ScriptedVisits::Hold::until_released));
    open_with_keys();
    ASSERT_TRUE(pump_until([&] { return ui->run._unstick_hotkey->ok(); }, 3));
    desktop.hardware_mouse_button(sim::MouseButton::Left, true);  // stuck down
    press(VK_F8);
    ASSERT_TRUE(until_logged("ปลดคีย์กับเมาส์ที่ค้างแล้ว ลองพิมพ์หรือขยับเมาส์ดู"));
    EXPECT_FALSE(desktop.button_down(sim::MouseButton::Left));
    EXPECT_EQ(ui->statuses.back(), (std::pair<std::string, QString>{"ปลดค้างแล้ว", app::palette::teal}));

    ui->run.run_once();
    ASSERT_TRUE(pump_until([&] { return visits.count() == 1; }));
    const std::string busy_line = "ปลดค้างแล้ว ถ้าบอทกำลังเก็บของ รอบนี้อาจพลาดคลิกไป 1 จังหวะ";
    press(VK_F8);
    press(VK_F8);  // every request runs
    ASSERT_TRUE(pump_until([&] { return count_logged(busy_line) == 2; }));
    visits.release();
    ASSERT_TRUE(until_run_ended());
}

class WebhookTest : public RunTest {
protected:
    static constexpr const char* kToken = "SECRET-token_abc";
    static constexpr const char* kAddress = "https://discord.com/api/webhooks/1234567890/SECRET-token_abc";

    ~WebhookTest() override { flows::notify::transport::set_seam(std::nullopt); }

    // The test button after typing `address` into the webhook entry.
    std::string test_with(const QString& address) {
        ui->panel.discord_hook->clear();
        ui->panel.discord_hook->insert(0, address);
        ui->log.clear();
        QTest::mouseClick(ui->test_button, Qt::LeftButton);
        return ui->log.empty() ? "" : ui->log.back();
    }

    // Sends the service's host to `server`, with waits and a post limit fit for a test.
    void route_to(const flows_test::HttpsServer& server) {
        flows::notify::transport::set_seam(flows::notify::transport::Seam{
            authority.write_certificate(data_folder).string(),
            {"discord.com:443:127.0.0.1:" + std::to_string(server.port())}, 2.0, post_limit_seconds});
    }

    flows_test::TestAuthority authority;
    double post_limit_seconds = flows::notify::transport::Seam{}.post_limit_seconds;
};

TEST_F(WebhookTest, TheTestButtonSavesThenPostsThroughTheSender) {
    client(16);
    open();
    int status = 500;
    flows_test::HttpsServer server(authority.issue("discord.com"),
                                   [&](const flows_test::ReceivedRequest&) { return flows_test::Reply::with(status); });
    route_to(server);

    EXPECT_EQ(test_with(""), "วางลิงก์ Discord webhook ก่อน แล้วกดทดสอบ");
    EXPECT_EQ(test_with("https://example.com/api/hooks/1"), "วางลิงก์ Discord webhook ก่อน แล้วกดทดสอบ");
    EXPECT_EQ(app::settings::saved_webhook(ui->panel._saved), "https://example.com/api/hooks/1");  // saved all the same
    EXPECT_EQ(test_with(QString(kAddress) + " 2"), "วางลิงก์ Discord webhook ก่อน แล้วกดทดสอบ");
    EXPECT_EQ(test_with(QString(kAddress) + "\t2"), "วางลิงก์ Discord webhook ก่อน แล้วกดทดสอบ");
    EXPECT_TRUE(server.requests().empty());

    EXPECT_EQ(test_with(kAddress), "ส่งทดสอบไม่สำเร็จ (HTTP Error 500)");
    status = 204;
    EXPECT_EQ(test_with(QString(" ") + kAddress + " "), "ส่งข้อความทดสอบไป Discord แล้ว");
    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_NE(server.requests()[1].body.find("ทดสอบแจ้งเตือนจาก Vostrani Bot"), std::string::npos);
    for (const std::string& line : ui->log) EXPECT_EQ(line.find(kToken), std::string::npos) << line;
}

// The button waits on the user-interface thread, so a reply that trickles in must not hold it past
// the post's limit.
TEST_F(WebhookTest, TheTestButtonGivesUpOnATrickledReply) {
    client(16);
    open();
    post_limit_seconds = 1.5;
    for (const flows_test::Pace pace : {flows_test::Pace::trickled_head, flows_test::Pace::trickled_body}) {
        flows_test::HttpsServer server(authority.issue("discord.com"), [pace](const flows_test::ReceivedRequest&) {
            return flows_test::Reply::with(500, pace);
        });
        route_to(server);
        const flows_test::StopUnlessDoneWithin deadline(server, 60);
        const std::string said = test_with(kAddress);
        EXPECT_EQ(said.rfind("ส่งทดสอบไม่สำเร็จ (Operation timed out after", 0), 0u) << said;
        EXPECT_FALSE(deadline.stopped()) << said;
        EXPECT_EQ(said.find(kToken), std::string::npos) << said;
    }
}

}  // namespace
}  // namespace app_test
