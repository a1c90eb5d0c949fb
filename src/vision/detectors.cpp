// Frame summary, the window-opened test and the auto-battle button reading.
#include "vision/detectors.h"

#include <opencv2/imgproc.hpp>

#include "vision/events.h"
#include "vision/matcher.h"
#include "vision/pixels.h"

namespace vision {

ordered_json FrameSummary::to_json() const {
    return ordered_json{{"width", width}, {"height", height}, {"mean_bgr", mean_bgr}, {"brightness", brightness}};
}

ordered_json ColorState::to_json() const { return ordered_json{{"state", state}, {"red", red}, {"cyan", cyan}}; }

ordered_json AutoAttackReading::to_json() const {
    return ordered_json{{"found", found}, {"state", state},   {"box", vision::to_json(box)}, {"red", red},
                        {"cyan", cyan},   {"off_score", off_score}, {"on_score", on_score}};
}

const std::vector<HsvRange>& red_ranges() {
    static const std::vector<HsvRange> ranges{{{0, 70, 70}, {12, 255, 255}}, {{170, 70, 70}, {180, 255, 255}}};
    return ranges;
}

const std::vector<HsvRange>& cyan_ranges() {
    static const std::vector<HsvRange> ranges{{{78, 50, 70}, {115, 255, 255}}};
    return ranges;
}

FrameSummary describe_frame(const cv::Mat& frame) {
    FrameSummary summary;
    const cv::Mat image = as_bgr(frame);
    summary.mean_bgr = {0.0, 0.0, 0.0};
    if (image.empty()) return summary;
    summary.width = image.cols;
    summary.height = image.rows;
    const cv::Scalar means = cv::mean(image);
    summary.mean_bgr = {round_score(means[0], 1), round_score(means[1], 1), round_score(means[2], 1)};
    cv::Mat hsv;
    cv::cvtColor(image, hsv, cv::COLOR_BGR2HSV);
    summary.brightness = round_score(cv::mean(hsv)[2], 1);
    return summary;
}

bool looks_like_ui_open(const cv::Mat& before, const cv::Mat& after, double min_diff) {
    if (!same_shape(before, after) || before.type() != after.type()) return true;
    if (before.empty()) return false;
    return mean_abs_diff(before, after) >= min_diff;
}

int _hue_pixels(const cv::Mat& tile, const std::vector<HsvRange>& ranges) {
    const cv::Mat image = as_bgr(tile);
    if (image.empty() || ranges.empty()) return 0;
    cv::Mat hsv;
    cv::cvtColor(image, hsv, cv::COLOR_BGR2HSV);
    cv::Mat joined = cv::Mat::zeros(hsv.size(), CV_8U);
    for (const HsvRange& range : ranges) {
        cv::Mat mask;
        cv::inRange(hsv, range.low, range.high, mask);
        cv::bitwise_or(joined, mask, joined);
    }
    return cv::countNonZero(joined);
}

ColorState attack_color_state(const cv::Mat& frame, const Box& box) {
    ColorState reading;
    const cv::Mat tile = cut_box(as_bgr(frame), box);
    if (tile.empty()) return reading;
    reading.red = _hue_pixels(tile, red_ranges());
    reading.cyan = _hue_pixels(tile, cyan_ranges());
    if (reading.cyan >= 40 && reading.cyan >= reading.red)
        reading.state = "on";
    else if (reading.red >= 40 && reading.red > reading.cyan)
        reading.state = "off";
    return reading;
}

AutoAttackReading detect_auto_attack(const cv::Mat& frame) {
    const auto look = [](const char* name) {
        const EventEntry& entry = event_entry(name);
        return TemplateRequest{spec_path(entry), entry.min_score, "top-right", 18, 18, {}, std::nullopt};
    };
    const TemplateRequest looks[] = {look("auto_attack_off"), look("auto_attack_on")};
    const std::vector<Hit> hits = match_templates(frame, looks);
    const Hit& off = hits[0];
    const Hit& on = hits[1];
    // Which look matched only places the button; its colours tell on from off.
    std::optional<Box> box;
    if (off.found && on.found)
        box = on.score >= off.score ? on.box : off.box;
    else if (on.found)
        box = on.box;
    else if (off.found)
        box = off.box;

    AutoAttackReading reading;
    if (box) {
        const ColorState colours = attack_color_state(frame, *box);
        reading.state = colours.state;
        reading.red = colours.red;
        reading.cyan = colours.cyan;
    }
    reading.found = box.has_value();
    reading.box = box;
    reading.off_score = off.score;
    reading.on_score = on.score;
    return reading;
}

Hit detect_storage_dialog(const cv::Mat& frame) { return find_event(frame, "storage_select"); }
Hit detect_kafra_notice(const cv::Mat& frame) { return find_event(frame, "kafra_notice"); }
Hit detect_storage_window(const cv::Mat& frame) { return find_event(frame, "kafra_storage"); }

}  // namespace vision
