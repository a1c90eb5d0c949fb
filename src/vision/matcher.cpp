// The multi-scale matcher behind every template search.
#include "vision/matcher.h"

#include <algorithm>
#include <cmath>

#include <opencv2/imgproc.hpp>

#include "foundation/file_io.h"
#include "vision/buffer_pool.h"
#include "vision/pixels.h"
#include "vision/scratch.h"
#include "vision/search_memo.h"
#include "vision/search_queue.h"
#include "vision/template_store.h"

namespace vision {

namespace fs = std::filesystem;

std::span<const double> default_scales() {
    static constexpr double scales[] = {0.7, 0.8, 0.9, 0.95, 1.0, 1.05, 1.1, 1.2, 1.3};
    return scales;
}

cv::Rect region_rect(std::optional<std::string_view> region, int width, int height) {
    const auto rect = [](int x0, int y0, int x1, int y1) { return cv::Rect(x0, y0, x1 - x0, y1 - y0); };
    const std::string_view name = region.value_or("");
    if (name == "bottom") return rect(0, scaled(height, 0.7), width, height);
    if (name == "bottom-left") return rect(0, scaled(height, 0.7), scaled(width, 0.45), height);
    // Half the width: the inventory's 280 px title template reaches every x its gate allows (to 219).
    if (name == "left") return rect(0, 0, scaled(width, 0.5), height);
    if (name == "center")
        return rect(scaled(width, 0.1), scaled(height, 0.2), scaled(width, 0.7), scaled(height, 0.75));
    if (name == "mid-right") return rect(scaled(width, 0.28), 0, width, height);
    if (name == "top-right") return rect(scaled(width, 0.55), 0, width, scaled(height, 0.42));
    if (name == "chat-bar") return rect(0, scaled(height, 0.82), scaled(width, 0.4), height);
    return rect(0, 0, width, height);
}

cv::Rect area_holding_corners(const cv::Rect& region, const cv::Rect& corners, cv::Size templ,
                              std::span<const double> scales, cv::Size image) {
    const std::span<const double> list = scales.empty() ? default_scales() : scales;
    const double largest = *std::max_element(list.begin(), list.end());
    // A box whose corner lies in the last column of `corners` ends a whole template width later.
    const cv::Rect boxes(corners.x, corners.y, corners.width - 1 + scaled(templ.width, largest),
                         corners.height - 1 + scaled(templ.height, largest));
    return (region | boxes) & cv::Rect(cv::Point(0, 0), image);
}

std::vector<ScaleTrial> scale_trials(cv::Size templ, cv::Size area, int min_width, int min_height,
                                     std::span<const double> scales) {
    std::vector<ScaleTrial> trials;
    for (const double scale : scales.empty() ? default_scales() : scales) {
        const int width = scaled(templ.width, scale);
        const int height = scaled(templ.height, scale);
        if (width < min_width || height < min_height || width < 1 || height < 1) continue;
        if (width >= area.width || height >= area.height) continue;
        trials.push_back({scale, cv::Size(width, height)});
    }
    return trials;
}

bool is_native_scale(double scale) { return std::abs(scale - 1.0) < 0.01; }

bool settles_choice(const ScaleCandidate& native, double min_score) {
    return is_native_scale(native.scale) && native.score >= min_score && 1.0 - native.score < 0.08;
}

std::optional<ScaleCandidate> choose_scale(const std::vector<ScaleCandidate>& tried, double min_score) {
    std::optional<ScaleCandidate> best, native;
    for (const ScaleCandidate& candidate : tried) {
        if (is_native_scale(candidate.scale) && candidate.score >= min_score) native = candidate;
        if (candidate.score > (best ? best->score : 0.0)) best = candidate;
    }
    const double best_score = best ? best->score : 0.0;
    if (native && best_score - native->score < 0.08) return native;
    return best;
}

namespace {

// The search a request asks for, in frame pixels; none when `hit` already holds its answer (an
// error). A template that fits at no scale gives a search without trials.
std::optional<ScaleSearch> prepare(const cv::Mat& image, const TemplateRequest& request, Hit& hit) {
    if (image.empty()) {
        hit.error = "ภาพว่าง";
        return std::nullopt;
    }
    const std::string name = foundation::files::to_utf8(request.path.filename());
    std::error_code error;
    if (!fs::exists(request.path, error)) {
        hit.error = "ไม่มีไฟล์เทมเพลต " + name;
        return std::nullopt;
    }
    const auto templ = grey_template(request.path);
    if (!templ) {
        hit.error = "อ่านเทมเพลต " + name + " ไม่ได้";
        return std::nullopt;
    }
    cv::Rect area = region_rect(request.region, image.cols, image.rows);
    if (request.corners && !request.corners->empty())
        area = area_holding_corners(area, *request.corners, templ->size(), request.scales, image.size());
    if (area.width <= 0 || area.height <= 0) {
        hit.error = "พื้นที่ค้นหาว่าง";
        return std::nullopt;
    }
    hit.template_name = name;
    return ScaleSearch{*templ, area, scale_trials(templ->size(), area.size(), request.min_width, request.min_height, request.scales),
                       request.min_score};
}

}  // namespace

Hit match_template(const cv::Mat& frame, const fs::path& path, double min_score,
                   std::optional<std::string_view> region, int min_width, int min_height,
                   std::span<const double> scales) {
    const TemplateRequest request{path, min_score, region, min_width, min_height, scales, std::nullopt};
    return match_templates(frame, std::span(&request, 1)).front();
}

std::vector<Hit> match_templates(const cv::Mat& frame, std::span<const TemplateRequest> requests) {
    keep_large_buffers();
    std::vector<Hit> hits(requests.size());
    const cv::Mat image = as_bgr(frame);
    std::vector<ScaleSearch> searches;
    std::vector<std::size_t> asked_by;  // the request of each search
    cv::Rect covered;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        auto search = prepare(image, requests[i], hits[i]);
        if (!search || search->trials.empty()) continue;
        covered = searches.empty() ? search->area : (covered | search->area);
        searches.push_back(std::move(*search));
        asked_by.push_back(i);
    }
    if (searches.empty()) return hits;

    // Only the part that some search covers is turned grey; areas and boxes move by its corner.
    ScratchBuffer buffer(static_cast<std::size_t>(covered.area()));
    cv::Mat grey = buffer.image(covered.height, covered.width, CV_8U);
    cv::cvtColor(image(covered), grey, cv::COLOR_BGR2GRAY);
    const auto pixels_of = [&](const ScaleSearch& search) { return grey(search.area - covered.tl()); };

    // A search kept from an area of the same pixels answers at once; the rest run together.
    std::vector<std::optional<ScaleCandidate>> chosen(searches.size());
    std::vector<ScaleSearch> to_run;
    std::vector<std::size_t> run_for;  // the search of each one run
    for (std::size_t s = 0; s < searches.size(); ++s) {
        if (auto kept = recall_search(searches[s], pixels_of(searches[s]))) {
            chosen[s] = *kept;
            continue;
        }
        to_run.push_back(searches[s]);
        to_run.back().area -= covered.tl();
        run_for.push_back(s);
    }
    const auto tried = to_run.empty() ? std::vector<std::vector<ScaleCandidate>>{} : run_searches(grey, to_run);
    for (std::size_t r = 0; r < to_run.size(); ++r) {
        const std::size_t s = run_for[r];
        chosen[s] = choose_scale(tried[r], searches[s].min_score);
        if (chosen[s]) {
            Box& box = chosen[s]->box;
            box = Box{box.x + covered.x, box.y + covered.y, box.w, box.h};
        }
        remember_search(searches[s], pixels_of(searches[s]), chosen[s]);
    }

    for (std::size_t s = 0; s < searches.size(); ++s) {
        if (!chosen[s]) continue;
        Hit& hit = hits[asked_by[s]];
        hit.found = chosen[s]->score >= searches[s].min_score;
        hit.score = round_score(chosen[s]->score);
        hit.box = chosen[s]->box;
    }
    return hits;
}

}  // namespace vision
