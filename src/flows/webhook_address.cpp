// The accepted webhook address and its redaction.
#include "flows/webhook_address.h"

#include <string_view>

namespace flows::notify {

namespace {

constexpr std::string_view kSecretStarts = "/api/webhooks/";
constexpr std::string_view kSecretEnds = " \t\r\n\"'()[]{}<>";

}  // namespace

bool is_webhook_address(const std::string& address) {
    // A blank, tab, line break or other control character inside makes no address the service
    // could be reached at, whatever the prefix.
    for (const char c : address)
        if (static_cast<unsigned char>(c) <= ' ' || c == '\x7f') return false;
    for (std::string_view prefix : kWebhookPrefixes)
        if (address.compare(0, prefix.size(), prefix) == 0) return true;
    return false;
}

std::string redact(const std::string& text) {
    std::string out;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(kSecretStarts, from);
        if (at == std::string::npos) break;
        const std::size_t secret = at + kSecretStarts.size();
        std::size_t end = text.find_first_of(kSecretEnds, secret);
        if (end == std::string::npos) end = text.size();
        out.append(text, from, secret - from);
        if (end > secret) out += "***";
        from = end;
    }
    return out + text.substr(from);
}

}  // namespace flows::notify
