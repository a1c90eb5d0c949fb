// The bytes of a webhook post: the JSON payload as the service reads it, and the multipart form
// that carries it with a PNG picture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/json.h"

namespace flows::notify {

using foundation::ordered_json;

struct WebhookPayload {
    std::string username = "Vostrani Bot";
    std::string content;

    ordered_json to_json() const;
    // {"username": ..., "content": ...}: ", " and ": " between the parts, non-ASCII as itself.
    std::string text() const;
};

// 32 lower-case hexadecimal digits of a fresh random (version 4) UUID.
std::string new_boundary();

// The "payload_json" part, then the PNG as "files[0]" named "game_notice.png", each line ended
// by CR LF.
std::string multipart_body(const std::string& payload_text, const std::vector<std::uint8_t>& png,
                           const std::string& boundary);

}  // namespace flows::notify
