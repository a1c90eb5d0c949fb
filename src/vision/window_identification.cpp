// The cascades that find the storage and inventory windows, and the test that keeps them apart.
#include "vision/window_identification.h"

#include <algorithm>
#include <cstdlib>

#include <opencv2/imgproc.hpp>

#include "foundation/numbers.h"
#include "foundation/progress.h"
#include "vision/events.h"
#include "vision/panel_fallback.h"
#include "vision/pixels.h"

namespace vision {

namespace {

constexpr double kWeakScore = 0.55;
constexpr int kInventoryMaxX = 220;

Hit accepted_as_weak(const Hit& hit) {
    Hit copy = hit;
    copy.found = true;
    copy.confirmed = true;
    copy.fallback = "weak-template";
    return copy;
}

bool left_of_storage_side(const Hit& hit) { return hit.box && hit.box->x < kInventoryMaxX; }

// The inventory's own title, found by its template, reaching over the storage's title from beyond
// the storage window's left edge: the inventory stands in front and hides the storage's title. A
// match on the storage's own art could not begin that far outside it.
bool inventory_covers_storage_title(const cv::Mat& frame, const Box& storage_title, bool bundled) {
    const Hit inventory = find_event(frame, "inventory", bundled);
    return inventory.found && inventory.box && inventory.box->x + 24 < storage_title.x &&
           boxes_overlap(inventory.box, storage_title, 16);
}

}  // namespace

bool boxes_overlap(const std::optional<Box>& a, const std::optional<Box>& b, int pad) {
    if (!a || !b) return false;
    const bool apart = a->x + a->w + pad <= b->x || b->x + b->w + pad <= a->x || a->y + a->h + pad <= b->y ||
                       b->y + b->h + pad <= a->y;
    return !apart;
}

bool inventory_matches_kafra(const std::optional<Box>& inv_box, const std::optional<Box>& kafra_box) {
    if (!inv_box) return false;
    if (inv_box->x >= kInventoryMaxX) return true;
    if (!kafra_box) return false;
    if (boxes_overlap(inv_box, kafra_box, 16)) return true;
    const bool same_band = std::abs(inv_box->y - kafra_box->y) <= 30;
    return same_band && inv_box->x >= kafra_box->x - 24;
}

Hit _reject_kafra_inventory(const Hit& hit, const std::optional<Box>& kafra_box) {
    if (!hit.found || !hit.box || !inventory_matches_kafra(hit.box, kafra_box)) return hit;
    foundation::progress::line("หัวข้อกระเป๋าที่ " + format_box(hit.box) + " ทับคลัง " + format_box(kafra_box) +
                               " จะไม่ใช้จุดนี้");
    return hit.rejected("kafra-title");
}

Hit find_kafra_storage(const cv::Mat& frame, bool bundled) {
    const Hit hit = find_event(frame, "kafra_storage", bundled);
    if (hit.found && hit.box) return hit;
    if (!hit.ignored && hit.box && hit.score >= kWeakScore && hit.box->x >= 300) return accepted_as_weak(hit);
    const Hit panel = find_storage_panel_fallback(frame);
    if (panel.found) {
        foundation::progress::line("ใช้แผงขาวหาคลังที่ " + format_box(panel.box) + " เพราะเทมเพลตไม่ติด");
        return panel;
    }
    return hit;
}

std::optional<Box> kafra_title_box(const cv::Mat& frame, bool bundled) {
    const Hit storage = find_kafra_storage(frame, bundled);
    if (storage.found && storage.box) {
        // Placed by its panel alone, the storage may have its title under the inventory's.
        if (storage.method == "panel" && inventory_covers_storage_title(frame, *storage.box, bundled))
            return std::nullopt;
        return storage.box;
    }
    const Hit raw = find_event(frame, "kafra_storage", bundled);
    if (raw.box && raw.score >= 0.7) return raw.box;
    return std::nullopt;
}

Hit find_withdraw_inventory(const cv::Mat& frame, bool bundled) {
    const std::optional<Box> kafra_box = kafra_title_box(frame, bundled);
    Hit hit = find_event(frame, "inventory", bundled);
    if (hit.found && left_of_storage_side(hit)) {
        hit = _reject_kafra_inventory(hit, kafra_box);
        if (hit.found) return hit;
    }
    if (!hit.ignored && hit.score >= kWeakScore && left_of_storage_side(hit)) {
        const Hit weak = _reject_kafra_inventory(accepted_as_weak(hit), kafra_box);
        if (weak.found) return weak;
    }
    if (!bundled) {
        Hit bundled_hit = find_event(frame, "inventory", true);
        if (bundled_hit.found && left_of_storage_side(bundled_hit)) {
            bundled_hit = _reject_kafra_inventory(bundled_hit, kafra_box);
            if (bundled_hit.found) {
                foundation::progress::line("รูปกระเป๋าที่เตรียมเครื่องทับคลัง จะใช้รูปในชุดโปรแกรมที่ " +
                                           format_box(bundled_hit.box));
                return bundled_hit;
            }
        }
    }
    const Hit panel = find_inventory_panel_fallback(frame);
    if (panel.found) {
        const Hit kept = _reject_kafra_inventory(panel, kafra_box);
        if (kept.found) {
            foundation::progress::line("ใช้แผงซ้ายหากระเป๋าที่ " + format_box(kept.box) + " เพราะเทมเพลตไม่ติด");
            return kept;
        }
    }
    return hit;
}

Box expand_storage_panel(const cv::Mat& frame, const Box& title_box) {
    const cv::Mat image = as_bgr(frame);
    if (image.empty()) return title_box;
    const int width = image.cols;
    const int row = std::min(image.rows - 1, title_box.y + title_box.h + 16);
    cv::Mat hsv;
    if (row >= 0) cv::cvtColor(image.row(row), hsv, cv::COLOR_BGR2HSV);
    const auto is_panel = [&](int x) {
        if (hsv.empty() || x < 0 || x >= width) return false;
        const cv::Vec3b& px = hsv.at<cv::Vec3b>(0, x);
        return px[2] > 140 && px[1] < 100;
    };
    int start = std::min(width - 1, title_box.x + std::max(8, static_cast<int>(foundation::numbers::floor_div(title_box.w, 3))));
    if (!is_panel(start)) {
        for (int x = std::max(0, title_box.x - 80); x < std::min(width, title_box.x + title_box.w + 80); ++x) {
            if (is_panel(x)) {
                start = x;
                break;
            }
        }
    }
    int left = start;
    while (left > 0 && start - left < 220 && is_panel(left - 1)) --left;
    int right = start;
    while (right < width - 1 && right - left < 400 && is_panel(right + 1)) ++right;
    return Box{left, title_box.y, std::max(title_box.w, right - left + 1), title_box.h};
}

}  // namespace vision
