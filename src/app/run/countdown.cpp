// The countdown text of the window rows and the start line.
#include "app/run/countdown.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "foundation/numbers.h"

namespace app::run {

std::string _format_countdown(double seconds) {
    const std::int64_t s = std::max<std::int64_t>(0, foundation::numbers::saturating_int(seconds));
    const std::int64_t secs = s % 60;
    const std::int64_t minutes = (s / 60) % 60;
    const std::int64_t hours = s / 3600;
    char text[64];
    if (hours > 0)
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(hours),
                      static_cast<long long>(minutes), static_cast<long long>(secs));
    else
        std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(minutes), static_cast<long long>(secs));
    return text;
}

}  // namespace app::run
