// The weight change tests: a rise, the compare tiles and their pixel difference, and what they
// make of capture noise and of a window lying over the strip.
#include <gtest/gtest.h>

#include <functional>

#include "fixtures.h"
#include "sim/game_client.h"
#include "sim/game_client_layout.h"
#include "vision/weight_change.h"
#include "weight_font.h"

namespace {

using namespace vision;
using vision_test::plain;
using W = sim::ClientWindow;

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

TEST(WeightChange, PixelTestsCountOnlyWhatMovedBeyondTheNoise) {
    const cv::Mat grey = plain(40, 10, cv::Scalar::all(100));
    // 8 of the tile's 200 pixels 40 levels up: a mean of 1.6 over its samples.
    cv::Mat redrawn = grey.clone();
    redrawn(cv::Rect(0, 0, 8, 1)).setTo(cv::Scalar::all(140));
    // The whole tile 24 levels up: no sample past the noise.
    cv::Mat shifted = grey.clone();
    shifted(cv::Rect(0, 0, 20, 10)).setTo(cv::Scalar::all(124));

    EXPECT_DOUBLE_EQ(weight_pixel_diff(reading(500, grey), reading(500, redrawn)), 1.6);
    EXPECT_EQ(weight_pixel_diff(reading(500, grey), reading(500, shifted)), 0.0);
    // Unread digits: the pixels decide.
    const std::nullopt_t unread = std::nullopt;
    EXPECT_TRUE(weight_pixels_changed(reading(unread, grey), reading(unread, redrawn)));
    EXPECT_FALSE(weight_pixels_changed(reading(unread, grey), reading(unread, redrawn), 1.7));
    EXPECT_FALSE(weight_pixels_changed(reading(unread, grey), reading(unread, shifted)));
    EXPECT_TRUE(weight_pixels_changed(reading(unread, grey), reading(unread, grey), 0.0));
    EXPECT_FALSE(weight_pixels_changed(reading(unread), reading(unread)));
    // Read digits decide over the pixels.
    EXPECT_FALSE(weight_pixels_changed(reading(500, grey), reading(500, redrawn)));
    EXPECT_TRUE(weight_pixels_changed(reading(500, grey), reading(520, grey)));
    // The same weight is still the same below 1.6 and without images.
    EXPECT_FALSE(weight_still_same(reading(500, grey), reading(500, redrawn)));
    EXPECT_TRUE(weight_still_same(reading(500, grey), reading(500, shifted)));
    EXPECT_TRUE(weight_still_same(reading(500), reading(500)));
    EXPECT_FALSE(weight_still_same(reading(unread), reading(unread)));
}

TEST(WeightChange, TilesOfAnotherSizeAreNoChange) {
    const WeightReading a = reading(500, plain(40, 10, cv::Scalar::all(100)));
    const WeightReading b = reading(500, plain(44, 10, cv::Scalar::all(100)));
    EXPECT_EQ(weight_pixel_diff(a, b), 0.0);
    EXPECT_TRUE(weight_still_same(a, b));
    EXPECT_FALSE(weight_pixels_changed(reading(std::nullopt, a.digits), reading(std::nullopt, b.digits)));
}

// A reading of the inventory's strip on a frame of the simulated client.
struct StripShot {
    int weight = 10355;
    int noise = 0;
    unsigned seed = 1;                        // of the noise: each capture draws its own
    std::optional<cv::Point> storage_raised = std::nullopt;  // the storage there, in front of the inventory
    bool digits_hidden = false;
};

const cv::Point kInventoryAt{150, 160};

WeightReading read_shot(const StripShot& shot) {
    sim::GameClientSetup setup;
    setup.weight = shot.weight;
    setup.look.jitter = shot.noise;
    setup.look.seed = shot.seed;
    setup.placement.place(W::Inventory, kInventoryAt);
    setup.open_windows = {W::Inventory};
    if (shot.storage_raised) {
        setup.placement.place(W::Storage, *shot.storage_raised);
        setup.open_windows.push_back(W::Storage);
    }
    sim::GameClient client(setup);
    client.hide_weight_digits(shot.digits_hidden);
    const Box title = vision_test::box_of(setup.placement.of(W::Inventory, sim::client_layout::kInventoryTitleTemplate));
    return read_inventory_weight(client.frame(), title);
}

// Drawn strips the default glyphs do not read, with noise of `noise` levels.
WeightReading unread_strip(const std::string& text, int noise, unsigned seed) {
    cv::Mat strip = vision_test::weight_strip_image(text);
    cv::Mat jitter(strip.size(), CV_16SC3), wide;
    cv::RNG(seed).fill(jitter, cv::RNG::UNIFORM, -noise, noise + 1);
    strip.convertTo(wide, CV_16SC3);
    wide += jitter;
    wide.convertTo(strip, CV_8UC3);
    return reading(std::nullopt, strip);
}

TEST(WeightChange, NoiseAndWindowsOverTheStripAreNoChangeOfTheWeight) {
    struct Case {
        const char* what;
        std::function<WeightReading()> before, after;
        bool increased, changed, same;
    };
    const auto shot = [](StripShot s) { return [s] { return read_shot(s); }; };
    const auto unread = [](const char* text, int noise, unsigned seed) {
        return [=] { return unread_strip(text, noise, seed); };
    };
    const auto forget_current = [](std::function<WeightReading()> read) {
        return [read] {
            WeightReading r = read();
            r.current.reset();
            return r;
        };
    };
    const cv::Point over_its_far_end{400, 120}, over_all_of_it{300, 120};
    const Case cases[] = {
        {"same weight, noise 1", shot({.noise = 1}), shot({.noise = 1, .seed = 2}), false, false, true},
        {"same weight, noise 2", shot({.noise = 2}), shot({.noise = 2, .seed = 2}), false, false, true},
        {"same weight, noise 3", shot({.noise = 3}), shot({.noise = 3, .seed = 2}), false, false, true},
        {"risen, noise 3", shot({.noise = 3}), shot({.weight = 10495, .noise = 3, .seed = 2}), true, true, false},
        {"digits hidden, noise 3", shot({.noise = 3, .digits_hidden = true}),
         shot({.noise = 3, .seed = 2, .digits_hidden = true}), false, false, false},
        // The drag raised the storage over the strip: what it leaves of the current value reads.
        {"storage over its far end, same weight", shot({.noise = 2}),
         shot({.noise = 2, .seed = 2, .storage_raised = over_its_far_end}), false, false, true},
        {"storage over its far end, risen", shot({.noise = 2}),
         shot({.weight = 10495, .noise = 2, .seed = 2, .storage_raised = over_its_far_end}), true, true, false},
        {"storage over its far end before and after", shot({.noise = 2, .storage_raised = over_its_far_end}),
         shot({.noise = 2, .seed = 2, .storage_raised = over_its_far_end}), false, false, true},
        // Read before, not after (something over the strip's far end): the tile of the current
        // value tells whether it moved.
        {"unread later, tile unmoved", shot({.noise = 2}), forget_current(shot({.noise = 2, .seed = 2})), false,
         false, true},
        {"unread later, tile redrawn", shot({.noise = 2}), forget_current(shot({.weight = 10495, .noise = 2, .seed = 2})),
         false, false, false},
        {"storage over all of it, same weight", shot({.noise = 2}),
         shot({.noise = 2, .seed = 2, .storage_raised = over_all_of_it}), false, false, false},
        {"storage over it on both sides", shot({.noise = 2, .storage_raised = over_all_of_it}),
         shot({.noise = 2, .seed = 2, .storage_raised = over_all_of_it}), false, false, false},
        // Digits the glyphs cannot read: their pixels tell.
        {"unread, noise 3 only", unread("10355/24300", 3, 1), unread("10355/24300", 3, 2), false, false, false},
        {"unread, redrawn", unread("10355/24300", 3, 1), unread("10495/24300", 3, 2), false, true, false},
    };
    for (const Case& c : cases) {
        const WeightReading before = c.before(), after = c.after();
        EXPECT_EQ(weight_increased(before, after), c.increased) << c.what;
        EXPECT_EQ(weight_pixels_changed(before, after), c.changed) << c.what;
        EXPECT_EQ(weight_still_same(before, after), c.same) << c.what;
    }
}

}  // namespace
