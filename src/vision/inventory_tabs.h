// The inventory's tab strip: each tab's click point and which tab shows as selected.
#pragma once

#include <optional>
#include <vector>

#include <opencv2/core.hpp>

#include "vision/records.h"

namespace vision {

struct TabPoint {
    int index = 0;
    int cx = 0;
    int cy = 0;
    Box box;  // the tab strip, the same for every tab

    ordered_json to_json() const;
};

struct TabReading {
    std::optional<int> index;  // none when the frame does not tell
    std::vector<int> scores;   // coloured pixels per tab

    ordered_json to_json() const;
};

std::vector<TabPoint> inventory_tab_points(const cv::Mat& frame, const Box& title_box);

// The tab drawn in colour: at least 8 coloured pixels and three times any other tab's count. When
// no tab stands out on a tinted strip, the reading without the tint.
TabReading active_inventory_tab(const cv::Mat& frame, const Box& title_box);

}  // namespace vision
