// Reading typed and stored values: Unicode white space and digits through Qt's character tables,
// numbers through std::from_chars, so no locale changes what a text means.
#include "app/settings/raw_values.h"

#include <QChar>
#include <QList>
#include <QString>

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <vector>

#include "foundation/numbers.h"

namespace app::settings {
namespace {

using CodePoints = std::vector<char32_t>;

CodePoints code_points(const std::string& utf8) {
    CodePoints points;
    for (const uint point : QString::fromStdString(utf8).toUcs4()) points.push_back(static_cast<char32_t>(point));
    return points;
}

std::string to_utf8(const CodePoints& points) {
    return QString::fromUcs4(points.data(), static_cast<qsizetype>(points.size())).toStdString();
}

bool is_space(char32_t point) { return QChar::isSpace(point); }

CodePoints stripped(CodePoints points) {
    std::size_t first = 0;
    while (first < points.size() && is_space(points[first])) ++first;
    std::size_t last = points.size();
    while (last > first && is_space(points[last - 1])) --last;
    return CodePoints(points.begin() + static_cast<std::ptrdiff_t>(first),
                      points.begin() + static_cast<std::ptrdiff_t>(last));
}

// A decimal digit of any script as its ASCII digit; other characters unchanged.
char32_t ascii_digit(char32_t point) {
    if (point > 0x7F && QChar::category(point) == QChar::Number_DecimalDigit)
        return U'0' + static_cast<char32_t>(QChar::digitValue(point));
    return point;
}

// The ASCII spelling of a text whose characters are all ASCII once digits are mapped; none else.
std::optional<std::string> ascii_spelling(const CodePoints& points) {
    std::string text;
    for (const char32_t point : points) {
        const char32_t mapped = ascii_digit(point);
        if (mapped > 0x7F) return std::nullopt;
        text.push_back(static_cast<char>(mapped));
    }
    return text;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::string lower_ascii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Sign, digits with at most one point and at least one digit, an optional exponent; for a number
// the double cannot hold, whether it is too large (true) or too small (false).
struct Spelling {
    bool valid = false;
    bool too_large = false;
};

Spelling check_spelling(const std::string& text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    int leading_exponent = 0;  // decimal exponent of the first significant digit, before the exponent part
    bool significant = false;
    bool any_digit = false;
    int integer_digits = 0;
    for (; i < text.size() && is_digit(text[i]); ++i) {
        any_digit = true;
        if (text[i] != '0') significant = true;
        if (significant) ++integer_digits;
    }
    leading_exponent = integer_digits - 1;
    if (i < text.size() && text[i] == '.') {
        ++i;
        int zeros = 0;
        for (; i < text.size() && is_digit(text[i]); ++i) {
            any_digit = true;
            if (!significant && text[i] == '0') ++zeros;
            if (!significant && text[i] != '0') {
                significant = true;
                leading_exponent = -(zeros + 1);
            }
        }
    }
    if (!any_digit) return {};
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
        if (i == text.size()) return {};
        for (; i < text.size() && is_digit(text[i]); ++i)
            exponent = std::min(exponent * 10 + (text[i] - '0'), 1000000LL);
        if (negative) exponent = -exponent;
    }
    if (i != text.size()) return {};
    return {true, significant && leading_exponent + exponent > 0};
}

}  // namespace

DecimalText read_decimal(const std::string& utf8) {
    CodePoints points = stripped(code_points(utf8));
    if (points.empty()) return {DecimalText::Kind::empty, 0};
    for (char32_t& point : points)
        if (point == U',') point = U'.';
    const std::optional<std::string> spelled = ascii_spelling(points);
    if (!spelled) return {};
    const std::string text = *spelled;
    const std::string word = lower_ascii(text[0] == '+' || text[0] == '-' ? text.substr(1) : text);
    if (word == "nan") return {DecimalText::Kind::number, std::numeric_limits<double>::quiet_NaN()};
    if (word == "inf" || word == "infinity") return {};
    const Spelling spelling = check_spelling(text);
    if (!spelling.valid) return {};
    const char* first = text.data() + (text[0] == '+' ? 1 : 0);
    double value = 0;
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        if (spelling.too_large) return {};
        return {DecimalText::Kind::number, text[0] == '-' ? -0.0 : 0.0};
    }
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return {};
    return {DecimalText::Kind::number, value};
}

std::optional<std::int64_t> to_int(const json& raw) {
    if (raw.is_number_integer() && !raw.is_number_unsigned()) return raw.get<std::int64_t>();
    if (raw.is_number_unsigned()) {
        const auto value = raw.get<std::uint64_t>();
        return value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                   ? std::numeric_limits<std::int64_t>::max()
                   : static_cast<std::int64_t>(value);
    }
    if (raw.is_number_float()) {
        const double value = raw.get<double>();
        if (!std::isfinite(value)) return std::nullopt;
        return foundation::numbers::saturating_int(value);
    }
    if (!raw.is_string()) return std::nullopt;
    const std::optional<std::string> spelled = ascii_spelling(stripped(code_points(raw.get<std::string>())));
    if (!spelled || spelled->empty()) return std::nullopt;
    const std::string& text = *spelled;
    const bool negative = text[0] == '-';
    const std::size_t start = (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (start == text.size()) return std::nullopt;
    double magnitude = 0;  // saturates instead of overflowing
    std::int64_t value = 0;
    bool exact = true;
    for (std::size_t i = start; i < text.size(); ++i) {
        if (!is_digit(text[i])) return std::nullopt;
        const int digit = text[i] - '0';
        magnitude = magnitude * 10 + digit;
        if (exact && (value > (std::numeric_limits<std::int64_t>::max() - digit) / 10)) exact = false;
        if (exact) value = value * 10 + digit;
    }
    if (!exact) return foundation::numbers::saturating_int(negative ? -magnitude : magnitude);
    return negative ? -value : value;
}

std::optional<std::int64_t> whole_decimal(const json& raw) {
    if (raw.is_number_integer()) return to_int(raw);
    if (!raw.is_string()) return std::nullopt;
    const CodePoints points = code_points(raw.get<std::string>());
    const std::size_t start = !points.empty() && points[0] == U'-' ? 1 : 0;
    if (start == points.size()) return std::nullopt;
    for (std::size_t i = start; i < points.size(); ++i) {
        const char32_t mapped = ascii_digit(points[i]);
        if (mapped < U'0' || mapped > U'9') return std::nullopt;
    }
    return to_int(raw);
}

std::string collapse_white_space(const std::string& utf8) {
    CodePoints joined;
    bool gap = false;
    for (const char32_t point : code_points(utf8)) {
        if (is_space(point)) {
            gap = !joined.empty();
            continue;
        }
        if (gap) joined.push_back(U' ');
        gap = false;
        joined.push_back(point);
    }
    return to_utf8(joined);
}

std::string first_code_points(const std::string& utf8, std::size_t count) {
    CodePoints points = code_points(utf8);
    if (points.size() > count) points.resize(count);
    return to_utf8(points);
}

std::string float_text(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string scientific(buffer, result.ptr);
    const std::size_t e = scientific.find('e');
    const int exponent = std::stoi(scientific.substr(e + 1));
    const bool negative = scientific[0] == '-';
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i)
        if (scientific[i] != '.') digits.push_back(scientific[i]);
    const std::string sign = negative ? "-" : "";
    if (exponent < -4 || exponent >= 16) {
        std::string mantissa = digits.substr(0, 1);
        if (digits.size() > 1) mantissa += "." + digits.substr(1);
        const std::string magnitude = std::to_string(std::abs(exponent));
        return sign + mantissa + "e" + (exponent < 0 ? "-" : "+") + (magnitude.size() < 2 ? "0" : "") + magnitude;
    }
    if (exponent < 0) return sign + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    const auto point = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= point) return sign + digits + std::string(point - digits.size(), '0') + ".0";
    return sign + digits.substr(0, point) + "." + digits.substr(point);
}

std::string whole_text(double value) {
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 0);
    return std::string(buffer, result.ptr);
}

std::string positional_text(double value) {
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

}  // namespace app::settings
