// JSON text, multipart body and boundary of a webhook post.
#include "flows/webhook_body.h"

#include <array>
#include <random>

namespace flows::notify {

namespace {

std::string json_string(const std::string& value) {
    return ordered_json(value).dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

}  // namespace

ordered_json WebhookPayload::to_json() const { return ordered_json{{"username", username}, {"content", content}}; }

std::string WebhookPayload::text() const {
    return "{\"username\": " + json_string(username) + ", \"content\": " + json_string(content) + "}";
}

std::string new_boundary() {
    std::random_device source;
    std::array<std::uint8_t, 16> bytes{};
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(source());
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // the standard variant
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (std::uint8_t byte : bytes) {
        text += kHex[byte >> 4];
        text += kHex[byte & 0x0F];
    }
    return text;
}

std::string multipart_body(const std::string& payload_text, const std::vector<std::uint8_t>& png,
                           const std::string& boundary) {
    const std::string crlf = "\r\n";
    std::string body;
    body += "--" + boundary + crlf;
    body += "Content-Disposition: form-data; name=\"payload_json\"" + crlf;
    body += crlf;
    body += payload_text + crlf;
    body += "--" + boundary + crlf;
    body += "Content-Disposition: form-data; name=\"files[0]\"; filename=\"game_notice.png\"" + crlf;
    body += "Content-Type: image/png" + crlf;
    body += crlf;
    body.append(png.begin(), png.end());
    body += crlf;
    body += "--" + boundary + "--" + crlf;
    return body;
}

}  // namespace flows::notify
