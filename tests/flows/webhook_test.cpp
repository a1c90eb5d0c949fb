// Webhook posts against a real HTTPS server on 127.0.0.1: the bytes as received, the statuses,
// the transport's refusals, and the token kept out of every text.
#include <gtest/gtest.h>

#include <opencv2/imgcodecs.hpp>

#include "flows/notify.h"
#include "webhook_fixture.h"

namespace flows_test {
namespace {

using flows::notify::WebhookError;

class Webhook : public WebhookTest {
protected:
    // The error text of a test post that must fail.
    std::string failure_of_test_post() {
        try {
            flows::notify::send_test();
        } catch (const WebhookError& error) {
            return error.what();
        }
        ADD_FAILURE() << "the post went through";
        return {};
    }
};

TEST(WebhookAddress, AcceptedForms) {
    using flows::notify::set_webhook;
    using flows::notify::webhook_configured;
    struct Case {
        std::optional<std::string> given;
        bool set;
    };
    const Case cases[] = {
        {"  https://discord.com/api/webhooks/1/abc\t\n", true},
        {"https://discordapp.com/api/webhooks/1/abc", true},
        {"https://discord.com/api/webhooks/", true},
        {"http://discord.com/api/webhooks/1/abc", false},
        {"https://DISCORD.com/api/webhooks/1/abc", false},
        {"https://discord.com/api/1/abc", false},
        {"https://discord.com.evil.example/api/webhooks/1/abc", false},
        {"https://discord.com/api/webhooks/1/a b", false},
        {"https://discord.com/api/webhooks/1/a\tb", false},
        {"https://discord.com/api/webhooks/1/a\r\nb", false},
        {"https://discord.com/api/webhooks/1/a\x7f", false},
        // blanks and controls beyond ASCII: inside they spoil the address, at the ends they go
        {"https://discord.com/api/webhooks/1/a\u00A0b", false},
        {"https://discord.com/api/webhooks/1/a\u3000b", false},
        {"https://discord.com/api/webhooks/1/a\u2003b", false},
        {"https://discord.com/api/webhooks/1/a\u202Fb", false},
        {"https://discord.com/api/webhooks/1/a\u205Fb", false},
        {"https://discord.com/api/webhooks/1/a\u1680b", false},
        {"https://discord.com/api/webhooks/1/a\u2028b", false},
        {"https://discord.com/api/webhooks/1/a\u0085b", false},
        {"https://discord.com/api/webhooks/1/a\u0090b", false},
        {"https://discord.com/api/webhooks/\u00A01/abc", false},
        {"\u3000https://discord.com/api/webhooks/1/abc\u00A0\u2029", true},
        {"https://discord.com/api/webhooks/1/\u00E9\u0E01", true},  // letters, not blanks
        {"\u00A0\u3000 ", false},
        {"   ", false},
        {std::nullopt, false},
    };
    for (const Case& c : cases) {
        set_webhook(c.given);
        EXPECT_EQ(webhook_configured(), c.set) << c.given.value_or("none");
    }
    set_webhook(std::nullopt);
}

TEST(WebhookAddress, RedactionKeepsSchemeAndHostOnly) {
    using flows::notify::redact;
    EXPECT_EQ(redact("https://discord.com/api/webhooks/123/tok"), "https://discord.com/api/webhooks/***");
    EXPECT_EQ(redact("bad (https://discordapp.com/api/webhooks/1/t) and 'x/api/webhooks/2/u' end"),
              "bad (https://discordapp.com/api/webhooks/***) and 'x/api/webhooks/***' end");
    EXPECT_EQ(redact("no address here"), "no address here");
    EXPECT_EQ(WebhookError("at https://discord.com/api/webhooks/9/zz").what(),
              std::string("at https://discord.com/api/webhooks/***"));
}

TEST_F(Webhook, TheTestMessageAsReceived) {
    serve();
    flows::notify::send_test();
    const auto requests = server->requests();
    ASSERT_EQ(requests.size(), 1u);
    const ReceivedRequest& r = requests[0];
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.target, "/api/webhooks/1234567890/SECRET-token_abc");
    EXPECT_EQ(r.header("Content-Type"), "application/json");
    EXPECT_EQ(r.header("User-Agent"), "VostraniBot");
    EXPECT_EQ(r.header("Content-Length"), std::to_string(r.body.size()));
    EXPECT_FALSE(r.has_header("Expect"));
    EXPECT_EQ(r.body, "{\"username\": \"Vostrani Bot\", \"content\": \"ทดสอบแจ้งเตือนจาก Vostrani Bot\"}");
}

TEST_F(Webhook, TheAlertAsMultipartWithAFreshBoundary) {
    serve();
    const auto client = add_client();
    const auto window = window_of(client);
    const cv::Mat frame = client.client->frame();
    ASSERT_TRUE(flows::notify::alert_game_notice(window, frame));
    flows::notify::detail::forget_alerts();
    ASSERT_TRUE(flows::notify::alert_game_notice(window, frame));

    const auto requests = server->requests();
    ASSERT_EQ(requests.size(), 2u);
    std::vector<std::string> boundaries;
    for (const ReceivedRequest& r : requests) {
        const std::string type = r.header("Content-Type");
        const std::string prefix = "multipart/form-data; boundary=";
        ASSERT_EQ(type.rfind(prefix, 0), 0u) << type;
        const std::string boundary = type.substr(prefix.size());
        ASSERT_EQ(boundary.size(), 32u);
        EXPECT_EQ(boundary.find_first_not_of("0123456789abcdef"), std::string::npos);
        EXPECT_EQ(boundary[12], '4');  // version 4
        boundaries.push_back(boundary);

        const std::string payload = "{\"username\": \"Vostrani Bot\", \"content\": \"@here จอ 1 มีกล่อง **ข้อความ** ขึ้นในเกม "
                                    "（น่าจะหลุดเซิร์ฟเวอร์หรือมีแจ้งเตือน）\\n`" +
                                    window.label() + "`\"}";
        const std::string head = "--" + boundary + "\r\nContent-Disposition: form-data; name=\"payload_json\"\r\n\r\n" +
                                 payload + "\r\n--" + boundary +
                                 "\r\nContent-Disposition: form-data; name=\"files[0]\"; filename=\"game_notice.png\"\r\n"
                                 "Content-Type: image/png\r\n\r\n";
        const std::string tail = "\r\n--" + boundary + "--\r\n";
        ASSERT_GT(r.body.size(), head.size() + tail.size());
        EXPECT_EQ(r.body.substr(0, head.size()), head);
        EXPECT_EQ(r.body.substr(r.body.size() - tail.size()), tail);
        const std::string png = r.body.substr(head.size(), r.body.size() - head.size() - tail.size());
        const cv::Mat decoded = cv::imdecode(std::vector<std::uint8_t>(png.begin(), png.end()), cv::IMREAD_COLOR);
        ASSERT_EQ(decoded.size(), frame.size());
        EXPECT_EQ(cv::norm(decoded, frame, cv::NORM_INF), 0.0);
    }
    EXPECT_NE(boundaries[0], boundaries[1]);
}

TEST_F(Webhook, StatusesOutside2xxFail) {
    int status = 0;
    serve([&](const ReceivedRequest&) {
        Reply reply = Reply::with(status);
        if (status == 302) reply.extra_headers.push_back("Location: https://discord.com/elsewhere");
        return reply;
    });
    for (int ok : {200, 204}) {
        status = ok;
        EXPECT_NO_THROW(flows::notify::send_test()) << ok;
    }
    for (int bad : {404, 500, 302}) {
        status = bad;
        EXPECT_EQ(failure_of_test_post(), "HTTP Error " + std::to_string(bad));
    }
    EXPECT_EQ(server->requests().size(), 5u);  // no second request after the redirect
    EXPECT_EQ(server->connections(), 5);
}

TEST_F(Webhook, TransportRefusals) {
    TestAuthority stranger("Someone Else");
    MuteListener mute;
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::string says;  // of libcurl's own text
    };
    const Case cases[] = {
        {"unknown authority", [&] { serve(stranger.issue("discord.com")); }, "unable to get local issuer certificate"},
        {"wrong host name", [&] { serve(authority.issue("example.org")); }, "no alternative certificate subject name"},
        {"silent server", [&] { serve([](const ReceivedRequest&) { return Reply::never(); }); }, "too slow"},
        {"no handshake", [&] { route_to(mute.port()); }, "timeout"},
        {"refused port", [&] { route_to(closed_port()); }, "Couldn't connect to server"},
    };
    for (const Case& c : cases) {
        server.reset();
        c.arrange();
        const std::string text = failure_of_test_post();
        EXPECT_NE(text.find(c.says), std::string::npos) << c.name << ": " << text;
        EXPECT_EQ(text.find("SECRET"), std::string::npos) << c.name << ": " << text;
        EXPECT_EQ(text.find("1234567890"), std::string::npos) << c.name << ": " << text;
        if (server && std::string(c.name) != "silent server") {
            EXPECT_TRUE(server->requests().empty()) << c.name;
        }
    }
}

// The test button and the run alike: an address that is not of the webhook's form is no address.
TEST_F(Webhook, NoAddressRaisesBeforeConnecting) {
    serve();
    const auto client = add_client();
    const std::vector<std::string> addresses{"   ", "https://discord.com/api/webhooks/1234567890/SECRET token",
                                             "https://discord.com/api/webhooks/1234567890/SECRET\u00A0token",
                                             "https://discord.com/api/webhooks/1234567890/SECRET\u3000token"};
    for (const std::string& address : addresses) {
        flows::notify::set_webhook(address);
        EXPECT_EQ(failure_of_test_post(), "ยังไม่ได้วางลิงก์ Discord webhook") << address;
        EXPECT_FALSE(flows::notify::alert_game_notice(window_of(client))) << address;
    }
    EXPECT_EQ(lines.starting("เจอกล่องข้อความในเกม แต่ยังไม่ได้วางลิงก์ Discord webhook").size(), addresses.size());
    EXPECT_EQ(server->connections(), 0);
}

TEST_F(Webhook, AFailedAlertKeepsTheTokenOutOfItsLine) {
    serve([](const ReceivedRequest&) { return Reply::with(500); });
    const auto client = add_client();
    EXPECT_FALSE(flows::notify::alert_game_notice(window_of(client)));
    for (const std::string& line : lines.all()) EXPECT_EQ(line.find(kToken), std::string::npos) << line;
    EXPECT_FALSE(lines.starting("ส่ง Discord ไม่สำเร็จ (").empty());
}

// A reply that trickles in keeps each network wait short; the post's own limit ends it, as the run
// worker's alert shows.
TEST_F(Webhook, ATrickledErrorReplyEndsAtThePostLimit) {
    post_limit_seconds = 1.5;
    const auto window = window_of(add_client());
    std::size_t failures = 0;
    for (const Pace pace : {Pace::trickled_head, Pace::trickled_body}) {
        serve([pace](const ReceivedRequest&) { return Reply::with(500, pace); });
        const StopUnlessDoneWithin deadline(*server, 60);
        EXPECT_FALSE(flows::notify::alert_game_notice(window));
        EXPECT_FALSE(deadline.stopped()) << static_cast<int>(pace);
        EXPECT_EQ(lines.starting("ส่ง Discord ไม่สำเร็จ (Operation timed out after").size(), ++failures)
            << static_cast<int>(pace);
    }
    for (const std::string& line : lines.all()) EXPECT_EQ(line.find(kToken), std::string::npos) << line;
}

// Once a 2xx status line has come the service has the message, whatever becomes of the rest of
// the reply: the alert counts as sent and its window cools down.
TEST_F(Webhook, A2xxStatusLineDeliversTheAlertWhateverFollows) {
    post_limit_seconds = 1.5;
    const auto window = window_of(add_client());
    for (const Pace pace : {Pace::cut_short, Pace::trickled_body}) {
        flows::notify::detail::forget_alerts();
        serve([pace](const ReceivedRequest&) { return Reply::with(200, pace); });
        const StopUnlessDoneWithin deadline(*server, 60);
        EXPECT_TRUE(flows::notify::alert_game_notice(window)) << static_cast<int>(pace);
        EXPECT_FALSE(deadline.stopped()) << static_cast<int>(pace);
        EXPECT_FALSE(flows::notify::alert_game_notice(window)) << static_cast<int>(pace);
        EXPECT_EQ(server->requests().size(), 1u) << static_cast<int>(pace);
    }
    EXPECT_EQ(lines.starting("ส่งแจ้งเตือน Discord แล้ว สำหรับจอ 1").size(), 2u);
    EXPECT_EQ(lines.starting("เจอกล่องข้อความเกมซ้ำ จะยังไม่ส่ง Discord อีกรอบ").size(), 2u);
    EXPECT_TRUE(lines.starting("ส่ง Discord ไม่สำเร็จ").empty());
}

}  // namespace
}  // namespace flows_test
