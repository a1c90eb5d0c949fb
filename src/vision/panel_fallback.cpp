// The white-panel vote: runs of light pixels on sampled rows, grouped by where they start and end.
#include "vision/panel_fallback.h"

#include <algorithm>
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
        const auto light = [&](int x) { return px[x][2] > 145 && px[x][1] < 90; };
        int x = std::max(0, min_x);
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

    std::optional<Box> best;
    int best_span = 0;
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
            best = Box{left, top - 24, std::max(96, right - left), 22};
            best_span = span;
        }
    }
    return best;
}

Hit find_storage_panel_fallback(const cv::Mat& frame) {
    return panel_hit("kafra_storage", _white_panel_box(frame, 300, std::nullopt, 200, 380));
}

Hit find_inventory_panel_fallback(const cv::Mat& frame) {
    return panel_hit("inventory", _white_panel_box(frame, 0, 220, 180, 360));
}

}  // namespace vision
