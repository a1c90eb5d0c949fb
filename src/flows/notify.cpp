// The webhook's process-wide state, the test message and the game-notice alert.
#include "flows/notify.h"

#include <map>
#include <mutex>

#include <opencv2/imgcodecs.hpp>

#include "flows/webhook_transport.h"
#include "foundation/progress.h"
#include "foundation/text.h"
#include "os/clock.h"

namespace flows::notify {

namespace {

// One lock for each read or write of the state, never held across a post.
std::mutex state_lock;
std::string _webhook;
std::map<os::Hwnd, double> _last_alert;  // on the monotonic clock: when the last good post began

std::string webhook_snapshot() {
    std::lock_guard lock(state_lock);
    return _webhook;
}

void say(const std::string& text) { foundation::progress::line(redact(text)); }

// Posts to the address read once by the caller, so the test and the post agree on it.
void post_to(const std::string& address, const WebhookPayload& payload, const std::vector<std::uint8_t>& image) {
    if (!is_webhook_address(address)) throw WebhookError(kWebhookNotSet);
    if (image.empty()) return transport::post(address, "application/json", payload.text());
    const std::string boundary = new_boundary();
    transport::post(address, "multipart/form-data; boundary=" + boundary,
                    multipart_body(payload.text(), image, boundary));
}

bool cooling_down(os::Hwnd hwnd, double now) {
    std::lock_guard lock(state_lock);
    const auto last = _last_alert.find(hwnd);
    return last != _last_alert.end() && now - last->second < kCooldown;
}

std::vector<std::uint8_t> png_of(const cv::Mat& frame) {
    std::vector<std::uint8_t> png;
    if (frame.empty() || !cv::imencode(".png", frame, png)) png.clear();
    return png;
}

}  // namespace

void set_webhook(const std::optional<std::string>& url) {
    std::string address = url ? foundation::text::strip(*url) : std::string();
    std::lock_guard lock(state_lock);
    _webhook.swap(address);
}

bool webhook_configured() { return is_webhook_address(webhook_snapshot()); }

void _post(const WebhookPayload& payload, const std::vector<std::uint8_t>& image) {
    post_to(webhook_snapshot(), payload, image);
}

void send_test() { _post(WebhookPayload{.content = "ทดสอบแจ้งเตือนจาก Vostrani Bot"}); }

bool alert_game_notice(const foundation::window::GameWindow& window, const cv::Mat& frame) {
    const std::string address = webhook_snapshot();
    if (!is_webhook_address(address)) {
        say("เจอกล่องข้อความในเกม แต่ยังไม่ได้วางลิงก์ Discord webhook");
        return false;
    }
    const double now = os::monotonic();
    if (cooling_down(window.hwnd, now)) {
        say("เจอกล่องข้อความเกมซ้ำ จะยังไม่ส่ง Discord อีกรอบ");
        return false;
    }
    const std::string number = std::to_string(window.index);
    const WebhookPayload payload{
        .content = "@here จอ " + number +
                   " มีกล่อง **ข้อความ** ขึ้นในเกม （น่าจะหลุดเซิร์ฟเวอร์หรือมีแจ้งเตือน）\n`" + window.label() + "`"};
    try {
        post_to(address, payload, png_of(frame));
    } catch (const WebhookError& error) {
        say(std::string("ส่ง Discord ไม่สำเร็จ (") + error.what() + ")");
        return false;
    }
    {
        std::lock_guard lock(state_lock);
        _last_alert[window.hwnd] = now;
    }
    say("ส่งแจ้งเตือน Discord แล้ว สำหรับจอ " + number);
    return true;
}

namespace detail {

void forget_alerts() {
    std::lock_guard lock(state_lock);
    _last_alert.clear();
}

}  // namespace detail

}  // namespace flows::notify
