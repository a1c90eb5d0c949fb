// Game notices and their alerts against the simulated client and a real HTTPS server: counts of
// handlings, one click each on a lagging game, the cooldown, failed posts, notices confirmed
// without an address, and the click targets of doctored frames.
#include <gtest/gtest.h>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "flows/notices.h"
#include "flows/notify.h"
#include "webhook_fixture.h"

namespace flows_test {
namespace {

using flows::actions::NoticeSighting;

class Notices : public WebhookTest {
protected:
    sim::GameClientWindow client_with_notices(int count) {
        const auto client = add_client();
        for (int k = 0; k < count; ++k) client.client->show_notice("Disconnected from server " + std::to_string(k));
        return client;
    }
};

TEST_F(Notices, EachPassHandlesOneNotice) {
    flows::notify::set_webhook(std::nullopt);  // confirmed in the game all the same
    for (const auto& [queued, handled] : {std::pair{0, 0}, {1, 1}, {5, 4}}) {
        const auto client = client_with_notices(queued);
        EXPECT_EQ(flows::actions::dismiss_game_notices(window_of(client)), handled) << queued;
        EXPECT_EQ(static_cast<int>(client.client->state().notices.size()), queued - handled);
        desktop.close_window(client.hwnd);
    }
    EXPECT_EQ(lines.starting("ขั้น: เจอกล่องข้อความเกม จะแจ้ง Discord แล้วกดยืนยัน").size(), 5u);
    EXPECT_EQ(lines.starting("เจอกล่องข้อความในเกม แต่ยังไม่ได้วางลิงก์ Discord webhook").size(), 5u);
    EXPECT_EQ(flows::actions::dismiss_game_notices(window_of(add_client()), 0), 0);
}

// A game that answers the confirm later than the next look: one click, and nothing more until the
// notice is seen gone, so that no second click lands on the map where it stood.
TEST_F(Notices, ALaggingGameGetsOneClickPerNotice) {
    flows::notify::set_webhook(std::nullopt);
    for (const double lag : {0.8, 1.0, 2.5}) {
        sim::GameClientSetup setup;
        setup.lag = lag;
        const auto client = add_client(setup);
        client.client->show_notice("Disconnected from the server.");
        const std::size_t pressed_before = left_presses().size();
        EXPECT_EQ(flows::actions::dismiss_game_notices(window_of(client)), 1) << lag;
        desktop.sleep(2 * lag);
        EXPECT_EQ(left_presses().size() - pressed_before, 1u) << lag;
        EXPECT_TRUE(client.client->state().notices.empty()) << lag;
        EXPECT_EQ(client.client->state().map_clicks, 0) << lag;
        desktop.close_window(client.hwnd);
    }
}

TEST_F(Notices, TheCooldownCountsFromTheStartOfTheLastGoodPost) {
    serve([&](const ReceivedRequest&) {
        desktop.sleep(10);  // a slow post
        return Reply{};
    });
    const auto client = add_client();
    const auto window = window_of(client);
    desktop.use_virtual_time(2000.0);
    EXPECT_TRUE(flows::notify::alert_game_notice(window));
    EXPECT_EQ(desktop.monotonic(), 2010.0);
    desktop.use_virtual_time(2089.9);
    EXPECT_FALSE(flows::notify::alert_game_notice(window));
    EXPECT_TRUE(lines.has("เจอกล่องข้อความเกมซ้ำ จะยังไม่ส่ง Discord อีกรอบ"));
    desktop.use_virtual_time(2090.0);
    EXPECT_TRUE(flows::notify::alert_game_notice(window));
    EXPECT_EQ(server->requests().size(), 2u);
    EXPECT_EQ(lines.starting("ส่งแจ้งเตือน Discord แล้ว สำหรับจอ 1").size(), 2u);
}

TEST_F(Notices, AFailedPostStillConfirmsAndStartsNoCooldown) {
    int status = 500;
    serve([&](const ReceivedRequest&) { return Reply::with(status); });
    const auto client = client_with_notices(1);
    EXPECT_TRUE(flows::actions::_dismiss_open_game_notice(window_of(client)));
    EXPECT_TRUE(lines.has("ส่ง Discord ไม่สำเร็จ (HTTP Error 500)"));
    EXPECT_TRUE(client.client->state().notices.empty());

    status = 204;
    client.client->show_notice("Server closed the connection");
    EXPECT_EQ(flows::actions::dismiss_game_notices(window_of(client)), 1);
    EXPECT_EQ(server->requests().size(), 2u);
    EXPECT_TRUE(lines.has("ส่งแจ้งเตือน Discord แล้ว สำหรับจอ 1"));
}

TEST_F(Notices, ThePictureIsTheFrameThatShowedTheNotice) {
    serve();
    const auto client = client_with_notices(1);
    const cv::Mat shown = client.client->frame();
    EXPECT_EQ(flows::actions::dismiss_game_notices(window_of(client)), 1);
    const auto requests = server->requests();
    ASSERT_EQ(requests.size(), 1u);
    const std::string& body = requests[0].body;
    const auto start = body.find("\x89PNG");
    const auto end = body.rfind("\r\n--");
    ASSERT_NE(start, std::string::npos);
    const cv::Mat decoded = cv::imdecode(std::vector<std::uint8_t>(body.begin() + static_cast<long>(start),
                                                                   body.begin() + static_cast<long>(end)),
                                         cv::IMREAD_COLOR);
    ASSERT_EQ(decoded.size(), shown.size());
    EXPECT_EQ(cv::norm(decoded, shown, cv::NORM_INF), 0.0);
}

// A white message box with a grey button in its lower right, as the detector knows one.
cv::Mat frame_with_message_box() {
    cv::Mat frame(768, 1024, CV_8UC3, cv::Scalar(60, 50, 40));
    cv::rectangle(frame, cv::Rect(300, 300, 240, 100), cv::Scalar(255, 255, 255), cv::FILLED);
    cv::rectangle(frame, cv::Rect(460, 370, 60, 20), cv::Scalar(200, 200, 200), cv::FILLED);
    return frame;
}

TEST_F(Notices, ClickTargets) {
    const auto client = add_client();
    const auto window = window_of(client);
    const cv::Mat plain(768, 1024, CV_8UC3, cv::Scalar(60, 50, 40));
    vision::Hit notice_hit;
    notice_hit.found = true;
    notice_hit.box = vision::Box{100, 50, 320, 30};
    struct Case {
        const char* name;
        cv::Mat frame;
        NoticeSighting notice;
        os::Point target;
        std::string line;
    };
    const Case cases[] = {
        {"button sighting", plain, NoticeSighting::button({552, 396, 70, 24}), {587, 408},
         "กดยืนยันกล่องข้อความเกมที่ (587, 408) คะแนน -"},
        {"notice box only", plain, NoticeSighting::of_notice(notice_hit), {330, 158},
         "ไม่เจอปุ่มยืนยัน จะคลิกตำแหน่งกล่องข้อความที่ (330, 158)"},
        {"button on the frame", frame_with_message_box(), NoticeSighting::of_notice(notice_hit), {490, 380},
         "กดยืนยันกล่องข้อความเกมที่ (490, 380) คะแนน 1.0"},
        {"bare box from template capture", frame_with_message_box(), NoticeSighting::bare(vision::Box{10, 10, 40, 20}),
         {490, 380}, "กดยืนยันกล่องข้อความเกมที่ (490, 380) คะแนน 1.0"},
        {"nothing at all", plain, NoticeSighting::bare(std::nullopt), {430, 188},
         "ไม่เจอปุ่มยืนยัน จะคลิกตำแหน่งกล่องข้อความที่ (430, 188)"},
    };
    for (const Case& c : cases) {
        desktop.clear_logs();
        const double start = desktop.monotonic();
        flows::actions::_click_game_notice(window, c.frame, c.notice);
        const auto presses = left_presses();
        ASSERT_EQ(presses.size(), 1u) << c.name;
        EXPECT_EQ(presses[0].at, on_screen(client, c.target.x, c.target.y)) << c.name;
        EXPECT_EQ(lines.all().back(), c.line) << c.name;
        EXPECT_GE(desktop.monotonic() - start, 0.55) << c.name;
    }
    EXPECT_EQ(NoticeSighting::button({1, 2, 3, 4}).to_json().dump(),
              R"({"found":true,"box":{"x":1,"y":2,"w":3,"h":4},"confirm":true})");
    EXPECT_EQ(NoticeSighting::of_notice(notice_hit).to_json(), notice_hit.to_json());
}

TEST_F(Notices, TheButtonIsAskedFirst) {
    const cv::Mat frame = frame_with_message_box();
    const auto sighting = flows::actions::_find_store_block_notice(frame);
    ASSERT_TRUE(sighting);
    EXPECT_EQ(sighting->to_json().dump(), R"({"found":true,"box":{"x":460,"y":370,"w":60,"h":20},"confirm":true})");
    EXPECT_FALSE(flows::actions::_find_store_block_notice(cv::Mat(768, 1024, CV_8UC3, cv::Scalar(60, 50, 40))));
}

}  // namespace
}  // namespace flows_test
