// The one text form of values inside progress lines.
#include "flows/line_values.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <system_error>

namespace flows::actions {
namespace {

// The shortest digits that read back as `x`, laid out as a reader of scores expects: plain
// decimals from 1e-4 up to 1e16, an exponent outside, and never without a decimal point.
std::string show_real(double x) {
    char digits[64];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, x, std::chars_format::scientific);
    if (error != std::errc()) return "nan";
    std::string text(digits, end);
    if (text == "inf" || text == "-inf" || text.find("nan") != std::string::npos) return text;

    const bool negative = text[0] == '-';
    if (negative) text.erase(0, 1);
    const auto e = text.find('e');
    const int exponent = std::atoi(text.c_str() + e + 1);
    std::string mantissa = text.substr(0, e);
    mantissa.erase(std::remove(mantissa.begin(), mantissa.end(), '.'), mantissa.end());

    std::string out;
    if (exponent >= -4 && exponent < 16) {
        if (exponent < 0) {
            out = "0." + std::string(-exponent - 1, '0') + mantissa;
        } else if (static_cast<int>(mantissa.size()) <= exponent + 1) {
            out = mantissa + std::string(exponent + 1 - mantissa.size(), '0') + ".0";
        } else {
            out = mantissa.substr(0, exponent + 1) + "." + mantissa.substr(exponent + 1);
        }
    } else {
        out = mantissa.substr(0, 1);
        if (mantissa.size() > 1) out += "." + mantissa.substr(1);
        const int magnitude = std::abs(exponent);
        out += std::string("e") + (exponent < 0 ? "-" : "+") + (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
    }
    return negative ? "-" + out : out;
}

std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        if (c == '\'' || c == '\\') out += '\\';
        out += c;
    }
    return out + "'";
}

std::string show_nested(const ordered_json& value) { return value.is_string() ? quoted(value.get<std::string>()) : show(value); }

}  // namespace

std::string show(const ordered_json& value) {
    switch (value.type()) {
        case ordered_json::value_t::null: return "None";
        case ordered_json::value_t::boolean: return value.get<bool>() ? "True" : "False";
        case ordered_json::value_t::number_integer: return std::to_string(value.get<std::int64_t>());
        case ordered_json::value_t::number_unsigned: return std::to_string(value.get<std::uint64_t>());
        case ordered_json::value_t::number_float: return show_real(value.get<double>());
        case ordered_json::value_t::string: return value.get<std::string>();
        case ordered_json::value_t::array: {
            std::string out = "[";
            for (const auto& item : value) out += (out.size() > 1 ? ", " : "") + show_nested(item);
            return out + "]";
        }
        case ordered_json::value_t::object: {
            std::string out = "{";
            for (const auto& [key, item] : value.items())
                out += (out.size() > 1 ? ", " : "") + quoted(key) + ": " + show_nested(item);
            return out + "}";
        }
        default: return value.dump();
    }
}

std::string show(const os::Point& point) { return "(" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")"; }

std::string show(const vision::Point& point) { return show(os::Point{point.x, point.y}); }

}  // namespace flows::actions
