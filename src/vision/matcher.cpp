// The multi-scale matcher behind every template search.
#include "vision/matcher.h"

#include <cmath>

#include <opencv2/imgproc.hpp>

#include "foundation/file_io.h"
#include "vision/correlation.h"
#include "vision/pixels.h"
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
    if (name == "left") return rect(0, 0, scaled(width, 0.42), height);
    if (name == "center")
        return rect(scaled(width, 0.1), scaled(height, 0.2), scaled(width, 0.7), scaled(height, 0.75));
    if (name == "mid-right") return rect(scaled(width, 0.28), 0, width, height);
    if (name == "top-right") return rect(scaled(width, 0.55), 0, width, scaled(height, 0.42));
    if (name == "chat-bar") return rect(0, scaled(height, 0.82), scaled(width, 0.4), height);
    return rect(0, 0, width, height);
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

std::optional<ScaleCandidate> choose_scale(const std::vector<ScaleCandidate>& tried, double min_score) {
    std::optional<ScaleCandidate> best, native;
    for (const ScaleCandidate& candidate : tried) {
        if (std::abs(candidate.scale - 1.0) < 0.01 && candidate.score >= min_score) native = candidate;
        if (candidate.score > (best ? best->score : 0.0)) best = candidate;
    }
    const double best_score = best ? best->score : 0.0;
    if (native && best_score - native->score < 0.08) return native;
    return best;
}

Hit match_template(const cv::Mat& frame, const fs::path& path, double min_score,
                   std::optional<std::string_view> region, int min_width, int min_height,
                   std::span<const double> scales) {
    Hit hit;
    const cv::Mat image = as_bgr(frame);
    if (image.empty()) {
        hit.error = "ภาพว่าง";
        return hit;
    }
    const std::string name = foundation::files::to_utf8(path.filename());
    std::error_code error;
    if (!fs::exists(path, error)) {
        hit.error = "ไม่มีไฟล์เทมเพลต " + name;
        return hit;
    }
    const auto templ = grey_template(path);
    if (!templ) {
        hit.error = "อ่านเทมเพลต " + name + " ไม่ได้";
        return hit;
    }
    const cv::Rect area = region_rect(region, image.cols, image.rows);
    if (area.width <= 0 || area.height <= 0) {
        hit.error = "พื้นที่ค้นหาว่าง";
        return hit;
    }
    cv::Mat grey;
    cv::cvtColor(image(area), grey, cv::COLOR_BGR2GRAY);

    // The sizes to try, in list order; each is scored on its own, so they run side by side.
    struct Trial {
        ScaleTrial size;
        std::optional<ScaleCandidate> candidate;
    };
    std::vector<Trial> trials;
    for (const ScaleTrial& size : scale_trials(templ->size(), grey.size(), min_width, min_height, scales))
        trials.push_back({size, std::nullopt});
    const CorrelationArea correlation(grey);
    cv::parallel_for_(cv::Range(0, static_cast<int>(trials.size())), [&](const cv::Range& range) {
        for (int i = range.start; i < range.end; ++i) {
            Trial& trial = trials[i];
            cv::Mat sized;
            cv::resize(*templ, sized, trial.size.size, 0, 0, cv::INTER_AREA);
            double top = 0.0;
            cv::Point at;
            cv::minMaxLoc(correlation.scores(sized), nullptr, &top, nullptr, &at);
            if (std::isfinite(top))
                trial.candidate = ScaleCandidate{trial.size.scale, top, Box{at.x + area.x, at.y + area.y, sized.cols, sized.rows}};
        }
    });
    std::vector<ScaleCandidate> tried;
    for (const Trial& trial : trials)
        if (trial.candidate) tried.push_back(*trial.candidate);
    const auto chosen = choose_scale(tried, min_score);
    if (chosen) {
        hit.found = chosen->score >= min_score;
        hit.score = round_score(chosen->score);
        hit.box = chosen->box;
    }
    hit.template_name = name;
    return hit;
}

}  // namespace vision
