// Parsing the settings text: nesting bounded member by member, repeated keys, many members, and
// numbers beyond a double's range.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/settings/settings_parse.h"
#include "foundation/json.h"

namespace app_test {
namespace {

using app::settings::kSettingsDepthLimit;
using app::settings::parse_settings_object;
using json = foundation::ordered_json;

// A value `levels` containers deep: arrays around an empty object.
std::string nested(int levels) { return std::string(levels - 1, '[') + "{}" + std::string(levels - 1, ']'); }

TEST(SettingsParse, AMemberNestedTooDeepIsLeftOutAndTheOthersStay) {
    // The settings object is the first level.
    const std::optional<json> parsed = parse_settings_object(
        R"({"interval_minutes": 45, "at_limit": )" + nested(kSettingsDepthLimit - 1) +
        R"(, "window_intervals_by_index": {"2": 20, "1": )" + nested(kSettingsDepthLimit - 1) +
        R"(}, "unknown": )" + nested(10000) + R"(, "store_tabs": [1, 2]})");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, json::parse(R"({"interval_minutes": 45, "at_limit": )" + nested(kSettingsDepthLimit - 1) +
                                   R"(, "store_tabs": [1, 2]})"));

    EXPECT_FALSE(parse_settings_object(nested(10000))) << "no object: the file is damaged";
    EXPECT_FALSE(parse_settings_object(R"({"a": )" + nested(10000))) << "cut off";
}

TEST(SettingsParse, MembersKeepTheTextsOrderAndARepeatedKeyItsFirstPlaceAndLastValue) {
    std::string text = R"({"z": 1, "a": {"k": 1, "j": 2, "k": 3}, "z": [4], "many": {)";
    constexpr int kMany = 100000;
    for (int n = kMany; n > 0; --n) text += "\"" + std::to_string(n) + "\": " + std::to_string(n) + (n > 1 ? ", " : "");
    text += "}}";
    std::optional<json> parsed = parse_settings_object(text);
    ASSERT_TRUE(parsed);
    const json many = parsed->at("many");
    parsed->erase("many");
    EXPECT_EQ(*parsed, json::parse(R"({"z": [4], "a": {"k": 3, "j": 2}})"));
    ASSERT_EQ(many.size(), std::size_t{kMany});
    int expected = kMany;
    for (const auto& [key, value] : many.items()) {
        if (key != std::to_string(expected) || value != expected) FAIL() << key << ": " << value;
        --expected;
    }
}

TEST(SettingsParse, ANumberBeyondADoublesRangeReadsAsNull) {
    const std::string digits400 = "1" + std::string(400, '0');
    const struct {
        std::string value;
        json read;
    } cases[] = {
        {"1e400", nullptr},         {"-1E+400", nullptr},       {digits400, nullptr},
        {"[1, 2e999, 3]", json::array({1, nullptr, 3})},        {"1e-400", 0.0},
        {"1.5e308", 1.5e308},       {"\"1e400\"", "1e400"},     {"\"a\\\"1e400\"", "a\"1e400"},
    };
    for (const auto& [value, read] : cases) {
        SCOPED_TRACE(value);
        const std::optional<json> parsed = parse_settings_object("{\"interval_minutes\": " + value + ", \"b\": 1}");
        ASSERT_TRUE(parsed);
        EXPECT_EQ(*parsed, json({{"interval_minutes", read}, {"b", 1}}));
    }
    for (const char* bad : {"01e400", "1e400e1", "1.e400", "-e400", "1e400 2"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(parse_settings_object(std::string("{\"interval_minutes\": ") + bad + "}")) << "still not JSON";
    }
}

}  // namespace
}  // namespace app_test
