// Store click timing, read from the configuration table at every draw.
#include "flows/store_timing.h"

#include <algorithm>

#include "foundation/config.h"
#include "foundation/rng.h"

namespace flows::actions {

namespace cfg = foundation::config;

namespace {

constexpr int kMostClicks = 300;

std::pair<double, double> ordered(double low, double high) {
    if (low > high) std::swap(low, high);
    return {low, high};
}

}  // namespace

std::pair<int, int> _store_click_range() {
    int low = std::max(1, cfg::STORE_CLICKS_MIN.get());
    int high = std::max(1, cfg::STORE_CLICKS_MAX.get());
    if (low > high) std::swap(low, high);
    // Both ends capped: a minimum above the cap gives bursts of the cap.
    return {std::min(low, kMostClicks), std::min(high, kMostClicks)};
}

int _random_store_clicks() {
    const auto [low, high] = _store_click_range();
    return static_cast<int>(foundation::rng::randint(low, high));
}

double _store_click_hold() {
    const auto [low, high] = ordered(cfg::STORE_CLICK_HOLD_MIN.get(), cfg::STORE_CLICK_HOLD_MAX.get());
    return foundation::rng::uniform(std::max(0.016, low), std::min(0.05, high));
}

double _store_click_gap() {
    auto [low, high] = ordered(cfg::STORE_CLICK_GAP_MIN.get(), cfg::STORE_CLICK_GAP_MAX.get());
    low = std::max(0.04, low);
    high = std::min(0.18, std::max(low, high));
    return foundation::rng::uniform(low, high);
}

}  // namespace flows::actions
