// Reading values as the user types them or a hand-edited settings file holds them: Unicode white
// space and digits, decimal numbers, whole numbers, and the text forms numbers are written in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/json.h"

namespace app::settings {

using json = foundation::ordered_json;

// A decimal number read from text: blanks around it, a comma as the decimal point, the digits of
// any script. Empty for blank text; bad for anything that is no number, infinity and numbers
// beyond a double's range included; "nan" reads as NaN.
struct DecimalText {
    enum class Kind { empty, bad, number } kind = Kind::bad;
    double value = 0;
};
DecimalText read_decimal(const std::string& utf8);

// A whole number as integer conversion reads it: a number cut toward zero, or text of digits with
// an optional sign and blanks around it. Booleans, fractions in text and everything else: none.
// Values beyond 64 bits saturate.
std::optional<std::int64_t> to_int(const json& raw);

// A whole number written as such: an integer, or text of digits with at most one leading minus
// sign and nothing else. Fractions, booleans and text with blanks: none.
std::optional<std::int64_t> whole_decimal(const json& raw);

// Text with every run of Unicode white space made one blank and none at either end.
std::string collapse_white_space(const std::string& utf8);
// The first `count` code points.
std::string first_code_points(const std::string& utf8, std::size_t count);

// A double as a JSON writer of floats gives it: the shortest text that reads back the same,
// positional from 1e-4 up to 1e16 with ".0" when whole, else with an exponent ("1e+16").
std::string float_text(double value);
// A whole double as its exact decimal digits, however large.
std::string whole_text(double value);
// The shortest positional text that reads back the same double.
std::string positional_text(double value);

}  // namespace app::settings
