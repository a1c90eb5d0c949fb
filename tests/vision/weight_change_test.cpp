// The weight change tests: a rise, the compare tiles and their pixel difference.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "vision/weight_change.h"

namespace {

using namespace vision;
using vision_test::plain;

WeightReading reading(std::optional<long long> current, cv::Mat digits = {}, cv::Mat crop = {}) {
    WeightReading r;
    r.current = current;
    r.digits = digits;
    r.crop = crop;
    return r;
}

TEST(WeightChange, RiseNeedsBothCurrentValues) {
    EXPECT_TRUE(weight_increased(reading(1200), reading(1350)));
    EXPECT_FALSE(weight_increased(reading(1350), reading(1350)));
    EXPECT_FALSE(weight_increased(reading(std::nullopt), reading(1350)));
    EXPECT_FALSE(weight_increased(reading(1200), reading(std::nullopt)));
}

TEST(WeightChange, CompareTileIsTheLeftPart) {
    for (const auto& [width, tile] : {std::pair{10, 10}, std::pair{20, 12}, std::pair{47, 23}}) {
        const auto cut = _weight_compare_tile(reading(1, plain(width, 9, cv::Scalar::all(1))));
        ASSERT_TRUE(cut);
        EXPECT_EQ(cut->cols, tile) << width;
    }
    // Without digits, the left part of the whole strip.
    EXPECT_EQ(_weight_compare_tile(reading(1, cv::Mat(), plain(60, 9, cv::Scalar::all(1))))->cols, 30);
    EXPECT_FALSE(_weight_compare_tile(reading(1)));
}

TEST(WeightChange, PixelTestsAndStillSame) {
    const cv::Mat grey = plain(40, 10, cv::Scalar::all(100));
    // Left half of the later image 1.6 levels brighter on average: every sample of 8 of its 20 columns 4 up.
    cv::Mat brighter = grey.clone();
    brighter(cv::Rect(0, 0, 8, 10)).setTo(cv::Scalar::all(104));
    const WeightReading a = reading(500, grey), b = reading(500, brighter);
    EXPECT_DOUBLE_EQ(weight_pixel_diff(a, b), 1.6);
    EXPECT_TRUE(weight_pixels_changed(a, b));
    EXPECT_FALSE(weight_still_same(a, b));
    EXPECT_TRUE(weight_still_same(a, reading(500, grey.clone())));
    EXPECT_EQ(weight_pixel_diff(a, a), 0.0);
    EXPECT_FALSE(weight_pixels_changed(a, a));
    EXPECT_TRUE(weight_pixels_changed(a, a, 0.0));
    // Readings without images: no difference, so equal weights are still the same.
    EXPECT_TRUE(weight_still_same(reading(500), reading(500)));
    EXPECT_FALSE(weight_pixels_changed(reading(500), reading(500)));
    EXPECT_FALSE(weight_still_same(reading(std::nullopt), reading(std::nullopt)));
}

TEST(WeightChange, OtherSizesChangedButScaledForTheDifference) {
    const WeightReading a = reading(500, plain(40, 10, cv::Scalar::all(100)));
    const WeightReading b = reading(500, plain(44, 10, cv::Scalar::all(100)));
    EXPECT_TRUE(weight_pixels_changed(a, b));
    EXPECT_EQ(weight_pixel_diff(a, b), 0.0);
    EXPECT_TRUE(weight_still_same(a, b));
}

}  // namespace
