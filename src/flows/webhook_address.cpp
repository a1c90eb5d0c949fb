// The accepted webhook address and its redaction.
#include "flows/webhook_address.h"

#include <string_view>

#include "foundation/text.h"

namespace flows::notify {

namespace {

constexpr std::string_view kSecretStarts = "/api/webhooks/";
constexpr std::string_view kSecretEnds = " \t\r\n\"'()[]{}<>";

// A control character: C0, DEL, or C1 (U+0080 to U+009F, "\xC2\x80" to "\xC2\x9F" in UTF-8).
bool control_at(std::string_view text, std::size_t at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < ' ' || byte == 0x7f) return true;
    const auto next = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
    return byte == 0xC2 && next >= 0x80 && next <= 0x9F;
}

}  // namespace

bool is_webhook_address(const std::string& address) {
    // A blank of any script (a no-break or an ideographic space pasted from a page among them) or
    // a control character inside makes no address the service could be reached at, whatever the
    // prefix.
    for (std::size_t at = 0; at < address.size(); ++at)
        if (foundation::text::blank_length(address, at) > 0 || control_at(address, at)) return false;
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
