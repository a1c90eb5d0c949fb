// Tab points at configured offsets, and the selected tab told by its colour.
#include "vision/inventory_tabs.h"

#include <algorithm>

#include <opencv2/imgproc.hpp>

#include "foundation/config.h"
#include "vision/pixels.h"

namespace vision {

namespace cfg = foundation::config;

ordered_json TabPoint::to_json() const {
    return ordered_json{{"index", index}, {"cx", cx}, {"cy", cy}, {"box", box.to_json()}};
}

ordered_json TabReading::to_json() const {
    return ordered_json{{"index", index ? ordered_json(*index) : ordered_json(nullptr)}, {"scores", scores}};
}

std::vector<TabPoint> inventory_tab_points(const cv::Mat&, const Box& title_box) {
    const auto [dx, dy] = cfg::INVENTORY_TABS_OFFSET.get();
    const auto [w, h] = cfg::INVENTORY_TABS_SIZE.get();
    const Box strip{title_box.x + dx, title_box.y + dy, w, h};
    const int cx = strip.x + floor_half(strip.w);
    std::vector<TabPoint> points;
    int index = 0;
    for (const int centre : cfg::INVENTORY_TAB_CENTERS_Y.get()) points.push_back(TabPoint{index++, cx, strip.y + centre, strip});
    return points;
}

namespace {

// Coloured pixels around each tab point with the cast taken off first, and the tab they name.
TabReading read_tabs(const cv::Mat& image, const Box& title_box, const cv::Scalar& cast) {
    TabReading reading;
    cv::Mat hsv;
    for (const TabPoint& tab : inventory_tab_points(image, title_box)) {
        const cv::Mat patch = cut(image, tab.cx - 10LL, tab.cy - 10LL, tab.cx + 10LL, tab.cy + 10LL);
        int coloured = 0;
        if (!patch.empty()) {
            // HSV is per pixel: the patch alone gives the same counts as the whole frame.
            cv::cvtColor(without_cast(patch, cast), hsv, cv::COLOR_BGR2HSV);
            for (auto it = hsv.begin<cv::Vec3b>(); it != hsv.end<cv::Vec3b>(); ++it)
                if ((*it)[1] > 80 && (*it)[2] > 60) ++coloured;
        }
        reading.scores.push_back(coloured);
    }
    if (reading.scores.empty()) return reading;
    const auto best = std::max_element(reading.scores.begin(), reading.scores.end());  // first of equals
    const int best_score = *best;
    const int best_index = static_cast<int>(best - reading.scores.begin());
    bool dominant = best_score >= 8;
    for (int i = 0; i < static_cast<int>(reading.scores.size()); ++i)
        if (i != best_index && reading.scores[i] * 3 > best_score) dominant = false;
    if (dominant) reading.index = best_index;
    return reading;
}

}  // namespace

TabReading active_inventory_tab(const cv::Mat& frame, const Box& title_box) {
    const cv::Mat image = as_bgr(frame);
    if (image.empty()) return {};
    const TabReading plain = read_tabs(image, title_box, {});
    if (plain.index || plain.scores.empty()) return plain;
    // A tinted window colours the grey icons too. The strip's commonest colour, grey in the game's
    // own art, tells the tint; read again without it.
    const cv::Scalar cast = tint_cast(dominant_colour(cut_box(image, inventory_tab_points(image, title_box).front().box)));
    if (cast == cv::Scalar()) return plain;
    TabReading untinted = read_tabs(image, title_box, cast);
    return untinted.index ? untinted : plain;
}

}  // namespace vision
