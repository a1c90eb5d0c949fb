// The webhook address: the form that counts as set, and the redaction that keeps its secret part
// out of every text the alerts write.
#pragma once

#include <string>

#include "foundation/errors.h"

namespace flows::notify {

// The service's webhook path on its current host and on its legacy host; compared exactly.
inline constexpr const char* kWebhookPrefixes[] = {"https://discord.com/api/webhooks/",
                                                   "https://discordapp.com/api/webhooks/"};

// One of the prefixes, and no blank (of any script) or control character anywhere.
bool is_webhook_address(const std::string& address);

// The text with whatever follows "/api/webhooks/" (up to a blank, a quote, a bracket or the end)
// replaced by "***": an address may show its scheme and host, never its id and token.
std::string redact(const std::string& text);

// A post that did not go out, or that the service refused. Its text is redacted.
class WebhookError : public foundation::BotError {
public:
    explicit WebhookError(const std::string& text) : BotError(redact(text)) {}
};

}  // namespace flows::notify
