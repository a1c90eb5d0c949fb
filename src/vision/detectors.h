// Small questions about a frame: its summary, whether a window opened, and the auto-battle button.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <opencv2/core.hpp>

#include "vision/records.h"

namespace vision {

struct FrameSummary {
    int width = 0;
    int height = 0;
    std::vector<double> mean_bgr;  // blue, green, red; one decimal
    double brightness = 0.0;       // mean HSV value; one decimal

    ordered_json to_json() const;
};

// A colour as a box of HSV values, both ends inclusive.
struct HsvRange {
    cv::Scalar low;
    cv::Scalar high;
};

const std::vector<HsvRange>& red_ranges();
const std::vector<HsvRange>& cyan_ranges();

struct ColorState {
    std::string state = "unknown";  // "on", "off" or "unknown"
    int red = 0;
    int cyan = 0;

    ordered_json to_json() const;
};

struct AutoAttackReading {
    bool found = false;
    std::string state = "unknown";
    std::optional<Box> box;
    int red = 0;
    int cyan = 0;
    double off_score = 0.0;
    double on_score = 0.0;

    ordered_json to_json() const;
};

FrameSummary describe_frame(const cv::Mat& frame);

// True when the frames differ in shape, or their mean absolute difference reaches min_diff.
bool looks_like_ui_open(const cv::Mat& before, const cv::Mat& after, double min_diff = 4.0);

// Pixels of the tile that fall in any of the ranges.
int _hue_pixels(const cv::Mat& tile, const std::vector<HsvRange>& ranges);

// On or off from the button's colours under the box.
ColorState attack_color_state(const cv::Mat& frame, const Box& box);

// Where the auto-attack button is (either look's template) and its state from its colours.
AutoAttackReading detect_auto_attack(const cv::Mat& frame);

Hit detect_storage_dialog(const cv::Mat& frame);
Hit detect_kafra_notice(const cv::Mat& frame);
Hit detect_storage_window(const cv::Mat& frame);

}  // namespace vision
