// The option parsers and the name rule: typed text and stored values read as bounded numbers,
// and withdraw rows turned from the file's 1-based numbers into 0-based rows.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/settings/option_parsers.h"
#include "app/settings/raw_values.h"
#include "app/settings/withdraw_values.h"

namespace app::settings {
namespace {

struct ParserRow {
    json raw;
    int amount;
    int clicks;
    int presses;
    double minutes;
};

TEST(OptionParsers, ReadTextAsBoundedNumbers) {
    const std::string thai_12 = "\xE0\xB9\x91\xE0\xB9\x92";  // ๑๒
    const ParserRow rows[] = {
        {"", 100, 50, 0, 30},
        {"0", 1, 1, 0, 0.1},
        {"-5", 1, 1, 0, 0.1},
        {"1,5", 1, 1, 1, 1.5},
        {"2.9", 2, 2, 2, 2.9},
        {"30001", 30000, 300, 50, 30001},
        {"abc", 100, 50, 0, 30},
        {"inf", 100, 50, 0, 30},
        {"1e3", 1000, 300, 50, 1000},
        {" 12 ", 12, 12, 12, 12},
        {"1 2", 100, 50, 0, 30},
        {"1,000", 1, 1, 1, 1},
        {"1_000", 100, 50, 0, 30},
        {".5", 1, 1, 0, 0.5},
        {"5.", 5, 5, 5, 5},
        {thai_12, 12, 12, 12, 12},
        {"1e20", 30000, 300, 50, 1e20},
        {"-1e20", 1, 1, 0, 0.1},
        {"1e400", 100, 50, 0, 30},
        {"1e-400", 1, 1, 0, 0.1},
        {"nan", 100, 50, 0, 0.1},
        {"1.2.3", 100, 50, 0, 30},
        {json(7), 7, 7, 7, 7},
        {json(2.5), 2, 2, 2, 2.5},
        {json(true), 100, 50, 0, 30},
        {json(), 100, 50, 0, 30},
        {json::array({5}), 100, 50, 0, 30},
    };
    for (const ParserRow& row : rows) {
        SCOPED_TRACE(row.raw.dump());
        EXPECT_EQ(_parse_amount(row.raw), row.amount);
        EXPECT_EQ(_parse_clicks(row.raw), row.clicks);
        EXPECT_EQ(_parse_use_item_times(row.raw), row.presses);
        EXPECT_DOUBLE_EQ(_parse_minutes_value(row.raw), row.minutes);
    }
}

TEST(OptionParsers, DefaultsAreHeldToTheBoundsToo) {
    EXPECT_EQ(_parse_amount("", 0), 1);
    EXPECT_EQ(_parse_amount("x", 99999), 30000);
    EXPECT_EQ(_parse_use_item_times("", -4), 0);
    EXPECT_DOUBLE_EQ(_parse_minutes_value("", 0), 0.1);
    EXPECT_DOUBLE_EQ(_parse_minutes_value("x", 45), 45);
}

TEST(OptionParsers, MinutesAreShownWholeOrInTheirShortestForm) {
    const std::pair<json, std::string> rows[] = {
        {"30", "30"},      {"1,5", "1.5"},  {"abc", "30"}, {"0", "0.1"}, {json(45.0), "45"},
        {json(0.10000000000000009), "0.10000000000000009"}, {"1e20", "100000000000000000000"},
        {"1e23", "99999999999999991611392"},
    };
    for (const auto& [raw, text] : rows) {
        SCOPED_TRACE(raw.dump());
        EXPECT_EQ(format_minutes_text(raw), text);
    }
    EXPECT_TRUE(_format_minutes("30").is_number_integer());
    EXPECT_TRUE(_format_minutes("1,5").is_number_float());
    EXPECT_EQ(_format_minutes("1e20").get<double>(), 1e20);
}

TEST(OptionParsers, FloatsAreWrittenAsAJsonWriterOfFloatsWritesThem) {
    const std::pair<double, std::string> rows[] = {{30.0, "30.0"},  {1.5, "1.5"},       {0.1, "0.1"},
                                                   {1e16, "1e+16"}, {1.5e16, "1.5e+16"}, {1e-5, "1e-05"},
                                                   {0.0001, "0.0001"}, {123456.75, "123456.75"}, {-2.0, "-2.0"}};
    for (const auto& [value, text] : rows) EXPECT_EQ(float_text(value), text);
}

TEST(WithdrawRows, AreOneBasedInTheFileAndZeroBasedInMemory) {
    const std::pair<json, std::vector<int>> lists[] = {
        {json::array({3, 1, 3, 9, "2", "x", 0}), {2, 0, 1}},
        {json::array({0}), {0}},
        {json::array({1}), {0}},
        {json::array({7}), {6}},
        {json::array({8, -1}), {}},
        {json::array({6, 7, 2.5}), {5, 6, 1}},
        {json(), {}},
    };
    for (const auto& [raw, rows] : lists) EXPECT_EQ(_parse_withdraw_slots_list(raw), rows) << raw.dump();

    const json amounts = {{"1", 250}, {"7", 40000}, {"2", ""}, {"8", 5}, {"x", 3}};
    EXPECT_EQ(_parse_withdraw_amounts_map(amounts, 100),
              (std::map<int, int>{{0, 250}, {1, 100}, {2, 100}, {3, 100}, {4, 100}, {5, 100}, {6, 30000}}));
    EXPECT_EQ(_parse_withdraw_amounts_map(json::object({{"0", 5}, {"1", 7}}), 100).at(0), 7);
}

TEST(WindowNames, AreCollapsedAndCutToTwentyCodePoints) {
    const std::string thai_25 = "\xE0\xB8\x81\xE0\xB8\xB4\xE0\xB9\x88" + std::string(22, 'a');  // กิ่ + 22 letters
    const std::pair<json, std::string> rows[] = {
        {"  two   words  ", "two words"},
        {"two\twords", "two words"},
        {"two\nwords", "two words"},
        {"two\xC2\xA0words", "two words"},  // a no-break space
        {"abcdefghijklmnopqrs tuvw", "abcdefghijklmnopqrs "},
        {thai_25, "\xE0\xB8\x81\xE0\xB8\xB4\xE0\xB9\x88" + std::string(17, 'a')},
        {json(), ""},
        {json(false), ""},
        {json(0), ""},
        {json(12), "12"},
    };
    for (const auto& [raw, name] : rows) {
        SCOPED_TRACE(raw.dump());
        EXPECT_EQ(_clean_window_name(raw), name);
    }
}

TEST(RawValues, WholeNumbersAsIntegerConversionAndAsWrittenWholeNumbers) {
    EXPECT_EQ(to_int(json(" 2 ")), 2);
    EXPECT_EQ(to_int(json(2.7)), 2);
    EXPECT_EQ(to_int(json(-2.7)), -2);
    EXPECT_EQ(to_int(json("-7")), -7);
    EXPECT_EQ(to_int(json("99999999999999999999999")), INT64_MAX);
    EXPECT_FALSE(to_int(json("2.0")));
    EXPECT_FALSE(to_int(json("x")));
    EXPECT_FALSE(to_int(json(true)));
    EXPECT_FALSE(to_int(json()));
    EXPECT_EQ(whole_decimal(json("111")), 111);
    EXPECT_EQ(whole_decimal(json("-3")), -3);
    EXPECT_FALSE(whole_decimal(json(" 111")));
    EXPECT_FALSE(whole_decimal(json(1.5)));
    EXPECT_FALSE(whole_decimal(json("--3")));
    EXPECT_FALSE(whole_decimal(json(true)));
}

}  // namespace
}  // namespace app::settings
