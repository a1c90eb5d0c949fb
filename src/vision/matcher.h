// The multi-scale template matcher: grey normalised correlation over a named part of an image.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include <opencv2/core.hpp>

#include "vision/records.h"

namespace vision {

// The scales tried when a search names none.
std::span<const double> default_scales();

// The part of a width by height image that a region name stands for ("bottom", "bottom-left",
// "left", "center", "mid-right", "top-right", "chat-bar"); the whole image for none or any other name.
cv::Rect region_rect(std::optional<std::string_view> region, int width, int height);

// One size of the template to try: the scale and the template scaled to it.
struct ScaleTrial {
    double scale = 1.0;
    cv::Size size;
};

// The scales of the list (the default list when empty) at which a template of `templ` size is
// tried over an area of `area` size, in list order: at least the minimum size and smaller than
// the area in both directions.
std::vector<ScaleTrial> scale_trials(cv::Size templ, cv::Size area, int min_width, int min_height,
                                     std::span<const double> scales);

// The best position of the template at one scale.
struct ScaleCandidate {
    double scale = 1.0;
    double score = 0.0;
    Box box;
};

// The candidate a search reports, from those tried in scale order: the scale-1.0 one when it
// reaches min_score and no other beats it by 0.08, else the first highest; none when no score is
// above 0.
std::optional<ScaleCandidate> choose_scale(const std::vector<ScaleCandidate>& tried, double min_score);

// A scale that counts as the template's own size.
bool is_native_scale(double scale);

// Whether the scale-1.0 candidate is chosen whatever the other scales score: it reaches min_score
// and is within 0.08 of 1.0, which no score exceeds, so none can beat it by 0.08.
bool settles_choice(const ScaleCandidate& native, double min_score);

// Best match of the template file in the region, scale 1.0 kept unless another scale beats it by
// 0.08. Never throws: a missing image or template answers with "error".
Hit match_template(const cv::Mat& frame, const std::filesystem::path& path, double min_score,
                   std::optional<std::string_view> region = std::nullopt, int min_width = 24,
                   int min_height = 12, std::span<const double> scales = {});

// The arguments of one match_template, and the top-left corners a match may have when the
// element's position gates limit them: the area searched then also holds the template, at every
// scale tried, placed at any of those corners.
struct TemplateRequest {
    std::filesystem::path path;
    double min_score = 0.0;
    std::optional<std::string_view> region;
    int min_width = 24;
    int min_height = 12;
    std::span<const double> scales;
    std::optional<cv::Rect> corners;
};

// The region's area grown to hold a template of `templ` size, at the largest of the scales (the
// default list when empty), with its top-left corner anywhere in `corners`; cut to the image.
cv::Rect area_holding_corners(const cv::Rect& region, const cv::Rect& corners, cv::Size templ,
                              std::span<const double> scales, cv::Size image);

// match_template of each request on one frame, in order, the searches run together: the frame
// turned grey and its integrals made once, all templates and scales in one work queue.
std::vector<Hit> match_templates(const cv::Mat& frame, std::span<const TemplateRequest> requests);

}  // namespace vision
