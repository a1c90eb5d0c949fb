// The option parsers: bad text gives the default, and every result is held to its bounds in
// double arithmetic before any conversion to an integer.
#include "app/settings/option_parsers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace app::settings {
namespace {

// The number raw stands for; empty for blank text, bad for anything that is no number.
DecimalText read_raw(const json& raw) {
    if (raw.is_string()) return read_decimal(raw.get<std::string>());
    if (raw.is_number()) return {DecimalText::Kind::number, raw.get<double>()};
    return {};
}

int parse_bounded(const json& raw, int fallback, int low, int high) {
    const DecimalText read = read_raw(raw);
    double value = fallback;
    if (read.kind == DecimalText::Kind::number && !std::isnan(read.value)) value = std::trunc(read.value);
    return static_cast<int>(std::clamp(value, static_cast<double>(low), static_cast<double>(high)));
}

// The larger of 0.1 and the value; NaN gives 0.1.
double minutes_floor(double value) { return value > 0.1 ? value : 0.1; }

constexpr double kInt64Limit = 9223372036854775808.0;  // 2^63

}  // namespace

int _parse_amount(const json& raw, int fallback) { return parse_bounded(raw, fallback, 1, 30000); }

int _parse_clicks(const json& raw, int fallback) { return parse_bounded(raw, fallback, 1, 300); }

int _parse_use_item_times(const json& raw, int fallback) { return parse_bounded(raw, fallback, 0, 50); }

double _parse_minutes_value(const json& raw, double fallback) {
    const DecimalText read = read_raw(raw);
    const double value = read.kind == DecimalText::Kind::number ? read.value : fallback;
    const double floored = minutes_floor(value);
    return std::isfinite(floored) ? floored : std::numeric_limits<double>::max();
}

json _format_minutes(const json& raw) {
    const double minutes = _parse_minutes_value(raw, 30);
    if (std::trunc(minutes) == minutes && minutes < kInt64Limit) return static_cast<std::int64_t>(minutes);
    return minutes;
}

std::string minutes_text(double minutes) {
    return std::trunc(minutes) == minutes ? whole_text(minutes) : positional_text(minutes);
}

std::string format_minutes_text(const json& raw) { return minutes_text(_parse_minutes_value(raw, 30)); }

std::string minutes_range_text(double low, double high) {
    const std::string first = minutes_text(low);
    return low == high ? first + " นาที" : first + "-" + minutes_text(high) + " นาที";
}

std::string _clean_window_name(const json& raw) {
    std::string text;
    if (raw.is_string()) {
        text = raw.get<std::string>();
    } else if (raw.is_number_integer()) {
        text = raw.get<std::int64_t>() == 0 && !raw.is_number_unsigned() ? "" : raw.dump();
    } else if (raw.is_number_float() && raw.get<double>() != 0) {
        text = float_text(raw.get<double>());
    }
    return first_code_points(collapse_white_space(text), 20);
}

}  // namespace app::settings
