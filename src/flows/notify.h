// Webhook alerts: the address the user pasted, the test message, and the alert with a screenshot
// when the game shows a message box, at most once per game window every 90 s.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <opencv2/core.hpp>

#include "flows/webhook_address.h"
#include "flows/webhook_body.h"
#include "foundation/game_window.h"

namespace flows::notify {

inline constexpr double kCooldown = 90.0;
inline constexpr const char* kWebhookNotSet = "ยังไม่ได้วางลิงก์ Discord webhook";

// Stores the address without surrounding white space; none stores the empty address.
void set_webhook(const std::optional<std::string>& url);
// The stored address has one of the two accepted prefixes and no blank or control character.
bool webhook_configured();

// One post of the payload: JSON alone, or multipart with the PNG when `image` holds bytes.
// WebhookError on every failure, "not set" included.
void _post(const WebhookPayload& payload, const std::vector<std::uint8_t>& image = {});
// The test message, JSON only; every error reaches the caller.
void send_test();

// Posts the alert with a picture of `frame` (when it encodes) unless no address is set or the
// window was alerted less than 90 s ago; a failed post is a line, not an error. Whether it went.
bool alert_game_notice(const foundation::window::GameWindow& window, const cv::Mat& frame = cv::Mat());

namespace detail {
// Forgets every window's last alert, so that one test's cooldown does not reach the next.
void forget_alerts();
}  // namespace detail

}  // namespace flows::notify
