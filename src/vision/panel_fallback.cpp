// The white-panel vote: runs of light pixels on sampled rows, grouped by where they start and end,
// and the title placed above the winning stack.
#include "vision/panel_fallback.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "vision/events.h"
#include "vision/pixels.h"

namespace vision {

namespace {

struct Run {
    int row;
    int start;
    int end;
};

// A light pixel of the panel test, from its HSV values.
bool is_light(const cv::Vec3b& hsv) { return hsv[2] > 145 && hsv[1] < 90; }

constexpr int kTitleAbove = 24;   // the title band lies this far above a stack of panel rows
constexpr int kBarContrast = 10;  // a title bar's colour differs from its panel's by more than this

Hit panel_hit(const char* event, const std::optional<Box>& box) {
    Hit hit;
    hit.found = box.has_value();
    hit.score = box ? 0.5 : 0.0;
    hit.box = box;
    hit.event = event;
    hit.label = std::string(event_entry(event).label);
    hit.method = "panel";
    hit.confirmed = hit.found;
    return hit;
}

// Per channel, the middle value of the colours.
cv::Vec3b median_colour(const std::vector<cv::Vec3b>& colours) {
    cv::Vec3b middle;
    for (int c = 0; c < 3; ++c) {
        std::vector<std::uint8_t> channel;
        for (const cv::Vec3b& colour : colours) channel.push_back(colour[c]);
        std::nth_element(channel.begin(), channel.begin() + channel.size() / 2, channel.end());
        middle[c] = channel[channel.size() / 2];
    }
    return middle;
}

// Where the title lies above the stack, whose runs come in row order. A light title bar as wide
// as its panel joins the stack: its first rows then show the bar's colour, not the colour most of
// its rows show, and the title starts where that light band starts. Otherwise the title is the
// band 24 px above the stack.
int title_top(const cv::Mat& image, const std::vector<Run>& runs) {
    const Run& first = runs.front();
    const int x = (first.start + first.end) / 2;
    std::vector<cv::Vec3b> rows, top;
    for (const Run& run : runs) rows.push_back(image.at<cv::Vec3b>(run.row, x));
    cv::Mat hsv;
    // The light pixels of the first few rows, so that a bar's one-pixel highlight cannot pass for
    // its panel.
    const int below = std::min(image.rows, first.row + 4);
    cv::cvtColor(image(cv::Range(first.row, below), cv::Range(x, x + 1)), hsv, cv::COLOR_BGR2HSV);
    for (int y = first.row; y < below; ++y)
        if (is_light(hsv.at<cv::Vec3b>(y - first.row, 0))) top.push_back(image.at<cv::Vec3b>(y, x));
    const int above = first.row - kTitleAbove;
    if (similar(median_colour(top), median_colour(rows), kBarContrast)) return above;
    // The band's top: the last light pixel going up, within a title bar's height.
    const int from = std::max(0, above);
    cv::cvtColor(image(cv::Range(from, first.row + 1), cv::Range(x, x + 1)), hsv, cv::COLOR_BGR2HSV);
    for (int y = first.row; y > from; --y)
        if (!is_light(hsv.at<cv::Vec3b>(y - from - 1, 0))) return y;
    return above;
}

}  // namespace

std::optional<Box> _white_panel_box(const cv::Mat& frame, int min_x, std::optional<int> max_x, int min_run,
                                    int max_run) {
    const cv::Mat image = as_bgr(frame);
    if (image.empty()) return std::nullopt;
    const int width = image.cols;
    const int right_limit = max_x ? std::min(width, *max_x + 360) : width;

    using Key = std::pair<int, int>;
    std::vector<Key> order;  // keys in the order of their first run
    std::map<Key, std::vector<Run>> votes;
    cv::Mat hsv;
    for (int y = 70; y < std::min(560, image.rows); y += 4) {
        // HSV is per pixel: converting the sampled row alone gives the same values.
        cv::cvtColor(image.row(y), hsv, cv::COLOR_BGR2HSV);
        const auto* px = hsv.ptr<cv::Vec3b>(0);
        const auto light = [&](int x) { return is_light(px[x]); };
        int x = std::max(0, min_x);
        // A stretch already light left of min_x belongs to a window standing across that column,
        // not to one right of it.
        if (x > 0 && x < image.cols && light(x - 1))
            while (x < right_limit && light(x)) ++x;
        while (x < right_limit) {
            if (!light(x)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < right_limit && light(x)) ++x;
            const int length = x - start;
            if (min_run <= length && length <= max_run) {
                const Key key{start / 8, x / 8};
                auto& list = votes[key];
                if (list.empty()) order.push_back(key);
                list.push_back(Run{y, start, x});
            }
        }
    }

    const std::vector<Run>* best = nullptr;
    int best_left = 0, best_right = 0, best_span = 0;
    for (const Key& key : order) {
        const std::vector<Run>& runs = votes[key];
        if (runs.size() < 18) continue;
        int top = runs.front().row, bottom = runs.front().row;
        double starts = 0.0, ends = 0.0;
        for (const Run& run : runs) {
            top = std::min(top, run.row);
            bottom = std::max(bottom, run.row);
            starts += run.start;
            ends += run.end;
        }
        const int span = bottom - top;
        if (span < 140) continue;
        const int left = static_cast<int>(starts / static_cast<double>(runs.size()));
        const int right = static_cast<int>(ends / static_cast<double>(runs.size()));
        if (left < min_x || (max_x && left > *max_x)) continue;
        if (!best || span > best_span) {
            best = &runs;
            best_left = left;
            best_right = right;
            best_span = span;
        }
    }
    if (!best) return std::nullopt;
    return Box{best_left, title_top(image, *best), std::max(96, best_right - best_left), 22};
}

Hit find_storage_panel_fallback(const cv::Mat& frame) {
    return panel_hit("kafra_storage", _white_panel_box(frame, 300, std::nullopt, 200, 380));
}

Hit find_inventory_panel_fallback(const cv::Mat& frame) {
    return panel_hit("inventory", _white_panel_box(frame, 0, 220, 180, 360));
}

}  // namespace vision
