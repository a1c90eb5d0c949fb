// The digit reader: the reference reading, missing and extra ink, glyph scaling and the formatting.
#include <gtest/gtest.h>

#include "weight_font.h"
#include "vision/weight_change.h"
#include "vision/weight_digits.h"

namespace {

using namespace vision;
using vision_test::weight_glyphs;
using vision_test::weight_strip_image;

// A reading as read_inventory_weight makes it, from the test font.
WeightReading reading_of(const std::string& shown, const GlyphSet& glyphs = weight_glyphs()) {
    WeightReading reading;
    reading.crop = reading.digits = weight_strip_image(shown);
    const WeightText read = _read_weight_text(reading.digits, glyphs);
    reading.text = read.text;
    std::tie(reading.current, reading.maximum) = _weight_numbers(read);
    return reading;
}

TEST(WeightDigits, ReferenceReading) {
    const WeightReading reading = reading_of("10355/24300");
    EXPECT_EQ(reading.text, "10355/24300");
    EXPECT_EQ(reading.current, 10355);
    EXPECT_EQ(reading.maximum, 24300);
    EXPECT_EQ(format_inventory_weight(reading), "10355/24300");
}

TEST(WeightDigits, StrayInkRightOfTheNumbers) {
    const cv::Mat numbers = weight_strip_image("10355/24300");
    cv::Mat strip(numbers.rows, numbers.cols + 6, CV_8UC3, cv::Scalar(230, 230, 230));
    numbers.copyTo(strip.colRange(0, numbers.cols));
    strip.at<cv::Vec3b>(5, strip.cols - 3) = cv::Vec3b(0, 0, 0);  // a speck 4 columns past the last digit
    const WeightText read = _read_weight_text(strip, weight_glyphs());
    EXPECT_EQ(read.text, "10355/24300");
}

TEST(WeightDigits, AWindowEdgeOverTheStripEndsTheReading) {
    const cv::Mat numbers = weight_strip_image("10355/24300");
    // The strip with a window over it from column `edge` on: a dark border, then its light body.
    const auto covered_from = [&](int edge) {
        cv::Mat strip = numbers.clone();
        strip.colRange(edge, strip.cols).setTo(cv::Scalar(240, 240, 240));
        strip.col(edge).setTo(cv::Scalar(70, 80, 90));
        return strip;
    };
    const int slash_end = 2 + 5 * 5 - 1 + 5;  // five digits four wide ("1" three) and the slash, one apart
    struct Case {
        const char* what;
        cv::Mat strip;
        std::string text;
        std::optional<long long> current;
    };
    const Case cases[] = {
        {"past the numbers", [&] {
             cv::Mat wide(numbers.rows, numbers.cols + 8, CV_8UC3, cv::Scalar(230, 230, 230));
             numbers.copyTo(wide.colRange(0, numbers.cols));
             wide.col(numbers.cols + 4).setTo(cv::Scalar(70, 80, 90));
             return wide;
         }(), "10355", 10355},
        {"over the maximum", covered_from(slash_end + 6), "10355", 10355},
        {"over the slash", covered_from(slash_end - 2), "10355", std::nullopt},
        {"over the current value", covered_from(12), "10", std::nullopt},
        {"at the strip's first column", covered_from(0), "", std::nullopt},
    };
    for (const Case& c : cases) {
        const WeightText read = _read_weight_text(c.strip, weight_glyphs());
        EXPECT_EQ(read.text, c.text) << c.what;
        EXPECT_EQ(_weight_numbers(read).first, c.current) << c.what;
        EXPECT_FALSE(_weight_numbers(read).second) << c.what;
    }
}

TEST(WeightDigits, MissingOrExtraInk) {
    struct Case {
        const char* shown;
        std::string text;
        std::optional<long long> current, maximum;
        const char* formatted;
    };
    const Case cases[] = {
        {"/24300", "/24300", std::nullopt, 24300, "/24300"},
        {"10355/", "10355", 10355, std::nullopt, "10355"},
        {"87", "87", 87, std::nullopt, "87"},  // too narrow to hide two numbers
        {"", "", std::nullopt, std::nullopt, "อ่านไม่ได้"},
    };
    for (const Case& c : cases) {
        const WeightReading reading = reading_of(c.shown);
        EXPECT_EQ(reading.text, c.text) << c.shown;
        EXPECT_EQ(reading.current, c.current) << c.shown;
        EXPECT_EQ(reading.maximum, c.maximum) << c.shown;
        EXPECT_EQ(format_inventory_weight(reading), c.formatted) << c.shown;
    }
}

TEST(WeightDigits, ReadingWithoutItsSlashNeverCountsAsARise) {
    const WeightReading before = reading_of("10355/24300");
    const WeightReading after = reading_of("10355/24300", weight_glyphs("slash"));
    EXPECT_EQ(after.text, "1035524300");  // both numbers run together
    EXPECT_FALSE(after.current);
    EXPECT_FALSE(after.maximum);
    EXPECT_FALSE(weight_increased(before, after));
    EXPECT_TRUE(weight_still_same(before, after));  // not one pixel of the strip moved
    EXPECT_EQ(format_inventory_weight(after), after.text);
}

TEST(WeightDigits, GlyphScaledToTheInkHeight) {
    struct Case {
        int glyph_w, glyph_h, ink_h, width;
    };
    for (const Case& c : {Case{5, 10, 13, 6}, Case{5, 6, 9, 8}, Case{4, 20, 10, 3}, Case{4, 7, 7, 4}}) {
        const GlyphSet set{{"5", cv::Mat(c.glyph_h, c.glyph_w, CV_8U, cv::Scalar(255))}};
        const cv::Mat ink(c.ink_h, 20, CV_8U, cv::Scalar(255));
        EXPECT_EQ(std::get<2>(_best_weight_digit(ink, 0, set)), c.width) << c.glyph_w << "x" << c.glyph_h;
    }
}

TEST(WeightDigits, GlyphMatchEdges) {
    const cv::Mat three = vision_test::weight_glyph("3");
    // Equal scores: the glyph earlier in the set keeps the place.
    const auto tie = _best_weight_digit(three, 0, GlyphSet{{"3", three}, {"8", three}});
    EXPECT_EQ(std::get<0>(tie), "3");
    EXPECT_EQ(std::get<1>(tie), 1.0);
    // Past the ink's right edge the window is ground; one column left is passed over.
    cv::Mat ink(7, 6, CV_8U, cv::Scalar(0));
    three.colRange(0, 2).copyTo(ink.colRange(4, 6));
    const auto past = _best_weight_digit(ink, 4, GlyphSet{{"3", three}});
    EXPECT_EQ(std::get<0>(past), "3");
    EXPECT_GT(std::get<1>(past), 0.0);
    EXPECT_FALSE(std::get<0>(_best_weight_digit(ink, 5, GlyphSet{{"3", three}})));
    EXPECT_EQ(_score_weight_digit(three, cv::Mat(7, 3, CV_8U)), -1.0);
    // Ink 3 columns wide is tried at column 0 only; 2 columns read nothing.
    EXPECT_EQ(_read_digit_run(vision_test::weight_glyph("1"), weight_glyphs()), "1");
    EXPECT_EQ(_read_digit_run(vision_test::weight_glyph("1").colRange(0, 2), weight_glyphs()), "");
    EXPECT_FALSE(_find_slash_x(cv::Mat(7, 3, CV_8U, cv::Scalar(255)), weight_glyphs()));
}

TEST(WeightDigits, FormattingKnowsAZeroWeight) {
    WeightReading zero;
    zero.current = 0;
    zero.maximum = 24300;
    EXPECT_EQ(format_inventory_weight(zero), "0/24300");
    EXPECT_EQ(format_inventory_weight(WeightReading{}), "อ่านไม่ได้");
}

}  // namespace
