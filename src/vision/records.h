// The records every recogniser answers with: boxes, points and the hit of one screen element.
#pragma once

#include <optional>
#include <string>

#include "foundation/json.h"

namespace vision {

using foundation::ordered_json;

// A rectangle in frame pixels: top-left corner, width and height.
struct Box {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    bool operator==(const Box&) const = default;
    ordered_json to_json() const;
};

struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
    ordered_json to_json() const;
};

ordered_json to_json(const std::optional<Box>& box);

// How progress lines show a box: {'x': 612, 'y': 141, 'w': 360, 'h': 17}, or None.
std::string format_box(const std::optional<Box>& box);

// A score as the matcher reports it: rounded to 3 decimals, halves as the decimal text rounds them.
double round_score(double score, int decimals = 3);

// The answer to "is this screen element there, and where".
struct Hit {
    bool found = false;
    std::optional<std::string> method = "template";  // absent only on the miss of find_notice_confirm
    double score = 0.0;
    std::optional<Box> box;                     // best position, also when not found
    std::optional<std::string> template_name;   // "template": the file matched
    std::optional<std::string> error;
    std::optional<std::string> event;
    std::optional<std::string> label;
    std::optional<double> min_score;
    std::optional<std::string> ignored;         // reason code of a rejection
    std::optional<std::string> fallback;        // "weak-template"
    std::optional<bool> confirmed;
    std::optional<Box> storage_title;           // find_storage_potion adds these two
    std::optional<Box> list_box;

    // A copy that no longer counts: found and confirmed false, the reason kept, box and score kept.
    Hit rejected(const std::string& reason) const;
    ordered_json to_json() const;
};

}  // namespace vision
