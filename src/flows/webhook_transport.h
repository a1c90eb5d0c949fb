// The HTTPS post of a webhook message, over libcurl: https only, the peer and its host name
// verified, no redirect followed, 12 s to connect, 12 s without a byte moving and 12 s for the
// whole post.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "flows/webhook_address.h"

namespace flows::notify::transport {

// Sends the body with POST and drops the reply. Done once a 2xx status line has come, whatever
// becomes of the rest of the reply; otherwise WebhookError with libcurl's own text when the
// transfer fails, "HTTP Error <code>" for a status outside 2xx.
void post(const std::string& url, const std::string& content_type, const std::string& body);

// For tests only; the program never sets it. Trusts `ca_file` alone, sends the service's host to
// another address ("HOST:PORT:ADDRESS:PORT" entries), bypasses proxies and waits less.
struct Seam {
    std::string ca_file;
    std::vector<std::string> connect_to;
    double timeout_seconds = 12.0;     // each network wait
    double post_limit_seconds = 12.0;  // the whole post
};
void set_seam(std::optional<Seam> seam);

}  // namespace flows::notify::transport
