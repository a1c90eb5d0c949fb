// Storage list geometry: grown title bar, row pitch and the picture column found by texture.
#include "vision/storage_rows.h"

#include <algorithm>
#include <system_error>

#include "foundation/config.h"
#include "foundation/progress.h"
#include "vision/events.h"
#include "vision/matcher.h"
#include "vision/pixels.h"
#include "vision/template_store.h"
#include "vision/title_bars.h"

namespace vision {

namespace cfg = foundation::config;

namespace {

constexpr int kCell = 28;

struct TileMeasure {
    double std = 0.0;
    double sat = 0.0;
};

// The tile's measures, or none when it is cut below 12 by 12 pixels.
std::optional<TileMeasure> measure_tile(const cv::Mat& image, long long x, long long y, int cell) {
    const cv::Mat tile = cut(image, x, y, x + cell, y + cell);
    if (tile.empty() || tile.rows < 12 || tile.cols < 12) return std::nullopt;
    return TileMeasure{sample_std(tile), mean_saturation(tile)};
}

}  // namespace

ordered_json RowPoint::to_json() const {
    return ordered_json{{"index", index}, {"cx", cx}, {"cy", cy}, {"box", box.to_json()}};
}

double _tile_icon_score(const cv::Mat& frame, int x, int y, int cell) {
    const auto m = measure_tile(as_bgr(frame), x, y, cell);
    if (!m || (m->std < 16 && m->sat < 18)) return 0.0;
    return m->std + 0.35 * m->sat;
}

int _storage_icon_column(const cv::Mat& frame, const Box& bar, int first_cy, int row_h) {
    const cv::Mat image = as_bgr(frame);
    const int best_fallback = bar.x + cfg::STORAGE_LIST_ICON_X.get();
    const int x0 = std::max(0, bar.x + 36);
    const int x1 = std::min(image.cols - kCell, bar.x + 100);
    int best_x = best_fallback;
    double best = 0.0;
    for (int x = x0; x < std::max(x0 + 1, x1); ++x) {
        double column = 0.0;
        int hits = 0;
        for (int row = 0; row < 3; ++row) {
            int y = first_cy + row * row_h - 14;
            y = std::min(std::max(0, y), std::max(0, image.rows - kCell));
            const double part = _tile_icon_score(image, x, y, kCell);
            if (part > 0) {
                ++hits;
                column += part;
            }
        }
        if (hits >= 1 && column > best) {
            best = column;
            best_x = x + 14;
        }
    }
    return best_x;
}

std::vector<RowPoint> storage_row_points(const cv::Mat& frame, const Box& title_box, int rows) {
    const int row_h = std::max(24, cfg::STORAGE_LIST_ROW_H.get());
    const Box bar = expand_window_title(frame, title_box, 360, cfg::STORAGE_TITLE_MAX_LEFT.get());
    const int list_top = bar.y + std::max(18, bar.h + 2);
    const int first_cy = list_top + cfg::STORAGE_LIST_ROW0_CY.get();
    const int cx = _storage_icon_column(frame, bar, first_cy, row_h);
    foundation::progress::line("จุดคลังจากรูป cx=" + std::to_string(cx) + " แถบ " + format_box(bar) + " หัวข้อ " +
                               format_box(title_box));
    std::vector<RowPoint> points;
    for (int index = 0; index < rows; ++index) {
        const int cy = first_cy + index * row_h;
        points.push_back(RowPoint{index, cx, cy, Box{cx - 10, cy - 10, 20, 20}});
    }
    return points;
}

int _storage_icon_cx(const cv::Mat& frame, const Box& bar) {
    const cv::Mat image = as_bgr(frame);
    const int list_top = bar.y + std::max(20, bar.h + 2);
    const int x0 = std::max(0, bar.x + 24);
    const int x1 = std::min(image.cols, bar.x + 80);
    const int y0 = std::max(0, list_top);
    std::optional<int> best_x;
    double best = 0.0;
    for (int x = x0; x < std::max(x0 + 1, x1 - 16); ++x) {
        const auto m = measure_tile(image, x, y0, kCell);
        if (!m) continue;
        const double score = m->std + 0.35 * m->sat;
        if (score > best && (m->std > 16 || m->sat > 18)) {
            best = score;
            best_x = x + 14;
        }
    }
    return best_x.value_or(bar.x + cfg::STORAGE_LIST_ICON_X.get());
}

Box storage_list_box(const cv::Mat& frame, const Box& title_box) {
    const Box bar = expand_window_title(frame, title_box, 360);
    return Box{std::max(0, bar.x - 4), bar.y + std::max(18, bar.h), std::max(bar.w, 240), 390};
}

Hit find_storage_potion(const cv::Mat& frame) {
    const Hit storage = find_event(frame, "kafra_storage");
    if (!storage.found || !storage.box) {
        Hit miss;
        miss.method.reset();
        miss.event = "storage_potion";
        miss.label = std::string(event_entry("storage_potion").label);
        return miss;
    }
    const Box search = storage_list_box(frame, *storage.box);
    Hit hit = find_event_in_box(frame, "storage_potion", search, 2);
    if (hit.found && hit.box) {
        hit.storage_title = storage.box;
        hit.list_box = search;
    }
    return hit;
}

Box storage_panel_box(const cv::Mat& frame, const Box& title_box) {
    const auto path = template_path("kafra_storage_window.png");
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        const cv::Mat image = as_bgr(frame);
        const long long x1 = std::max(0, title_box.x - 12);
        const long long y1 = std::max(0, title_box.y - 8);
        const cv::Mat area = cut(image, x1, y1, static_cast<long long>(title_box.x) + title_box.w + 12 + 40,
                                 static_cast<long long>(title_box.y) + 520);
        const Hit match = match_template(area, path, 0.62, std::nullopt, 80, 80);
        if (match.found && match.box)
            return Box{match.box->x + static_cast<int>(x1), match.box->y + static_cast<int>(y1), match.box->w,
                       match.box->h};
    }
    return Box{title_box.x, title_box.y, title_box.w, cfg::STORAGE_BODY_FALLBACK_H.get()};
}

}  // namespace vision
