// Printing of boxes, points and hits in their documented key order.
#include "vision/records.h"

#include <cstdio>
#include <cstdlib>

namespace vision {

ordered_json Box::to_json() const { return ordered_json{{"x", x}, {"y", y}, {"w", w}, {"h", h}}; }

ordered_json Point::to_json() const { return ordered_json{{"x", x}, {"y", y}}; }

ordered_json to_json(const std::optional<Box>& box) { return box ? box->to_json() : ordered_json(nullptr); }

std::string format_box(const std::optional<Box>& box) {
    if (!box) return "None";
    return "{'x': " + std::to_string(box->x) + ", 'y': " + std::to_string(box->y) + ", 'w': " +
           std::to_string(box->w) + ", 'h': " + std::to_string(box->h) + "}";
}

double round_score(double score, int decimals) {
    // The decimal text of the exact binary value, rounded by the C library, read back: the same
    // result as rounding the decimal expansion, which is what a reader of the score expects.
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, score);
    return std::strtod(text, nullptr);
}

Hit Hit::rejected(const std::string& reason) const {
    Hit copy = *this;
    copy.found = false;
    copy.confirmed = false;
    copy.ignored = reason;
    return copy;
}

ordered_json Hit::to_json() const {
    ordered_json out;
    out["found"] = found;
    if (method) out["method"] = *method;
    out["score"] = score;
    out["box"] = vision::to_json(box);
    if (template_name) out["template"] = *template_name;
    if (error) out["error"] = *error;
    if (event) out["event"] = *event;
    if (label) out["label"] = *label;
    if (min_score) out["min_score"] = *min_score;
    if (ignored) out["ignored"] = *ignored;
    if (fallback) out["fallback"] = *fallback;
    if (confirmed) out["confirmed"] = *confirmed;
    if (storage_title) out["storage_title"] = storage_title->to_json();
    if (list_box) out["list_box"] = list_box->to_json();
    return out;
}

}  // namespace vision
