// The message-box detector and the confirm-button search built on it.
#include "vision/message_box.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <system_error>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "vision/events.h"
#include "vision/matcher.h"
#include "vision/notice_points.h"
#include "vision/pixels.h"

namespace vision {

namespace {

constexpr const char* kEvent = "game_notice_confirm";

Hit detector_miss() {
    Hit miss;
    miss.method = "dialog";
    miss.event = kEvent;
    return miss;
}

cv::Mat white_mask(const cv::Mat& image) {
    cv::Mat mask;
    cv::inRange(image, cv::Scalar(246, 246, 246), cv::Scalar(255, 255, 255), mask);
    return mask;
}

// 175 < B < 240 and neighbouring channels within 22 of each other, as signed differences.
cv::Mat button_grey_mask(const cv::Mat& image) {
    cv::Mat mask(image.size(), CV_8U, cv::Scalar(0));
    for (int r = 0; r < image.rows; ++r) {
        const auto* px = image.ptr<cv::Vec3b>(r);
        auto* out = mask.ptr<std::uint8_t>(r);
        for (int c = 0; c < image.cols; ++c) {
            const int b = px[c][0], g = px[c][1], red = px[c][2];
            if (b > 175 && b < 240 && std::abs(b - g) < 22 && std::abs(g - red) < 22) out[c] = 255;
        }
    }
    return mask;
}

}  // namespace

Hit find_message_confirm_button(const cv::Mat& frame) {
    const cv::Mat image = as_bgr(frame);
    if (image.empty()) return detector_miss();
    const int height = image.rows, width = image.cols;

    cv::Mat closed;
    cv::morphologyEx(white_mask(image), closed, cv::MORPH_CLOSE, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(7, 3)));
    std::vector<std::vector<cv::Point>> boxes;
    cv::findContours(closed, boxes, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    const cv::Mat grey = button_grey_mask(image);

    std::optional<cv::Rect> best;
    for (const auto& contour : boxes) {
        const cv::Rect candidate = cv::boundingRect(contour);
        if (candidate.width < 180 || candidate.width > 460 || candidate.height < 55 || candidate.height > 180) continue;
        if (static_cast<double>(candidate.width) / std::max(candidate.height, 1) < 1.5) continue;
        const int zx = candidate.x + scaled(candidate.width, 0.62);
        const int zy = candidate.y + scaled(candidate.height, 0.62);
        const cv::Rect zone(zx, zy, candidate.x + candidate.width - zx, candidate.y + candidate.height - zy);
        if (zone.area() <= 0) continue;
        if (static_cast<double>(cv::countNonZero(grey(zone))) / zone.area() < 0.08) continue;
        // The zone's grey pixels alone, their outlines carried back into frame pixels.
        std::vector<std::vector<cv::Point>> pieces;
        cv::findContours(grey(zone).clone(), pieces, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE, zone.tl());
        for (const auto& piece : pieces) {
            const cv::Rect button = cv::boundingRect(piece);
            if (button.width < 28 || button.width > 90 || button.height < 12 || button.height > 36) continue;
            const int cx = button.x + button.width / 2;
            const int cy = button.y + button.height / 2;
            // The auto-attack button in the screen's top-right corner looks like a grey button too.
            if (cy < scaled(height, 0.16) && cx > scaled(width, 0.55)) continue;
            if (!best || button.y > best->y) best = button;
        }
    }
    if (!best) return detector_miss();
    Hit hit;
    hit.found = true;
    hit.score = 1.0;
    hit.box = Box{best->x, best->y, best->width, best->height};
    hit.event = kEvent;
    hit.label = std::string(event_entry(kEvent).label);
    hit.method = "dialog";
    hit.confirmed = true;
    return hit;
}

Hit find_notice_confirm(const cv::Mat& frame) {
    const Hit located = find_message_confirm_button(frame);
    if (located.found && located.box) return located;

    Hit best;
    best.method.reset();
    best.event = kEvent;
    const EventEntry& entry = event_entry(kEvent);
    const cv::Mat search = _hides_auto_attack(frame);
    for (const bool bundled : {false, true}) {
        const auto file = spec_path(entry, bundled);
        std::error_code error;
        if (!std::filesystem::exists(file, error)) continue;
        Hit hit = match_template(search, file, entry.min_score, std::nullopt, entry.min_width.value_or(20),
                                 entry.min_height.value_or(10), kOwnSizeOnly);
        if (hit.found && hit.box && !_confirm_sits_on_message(frame, *hit.box)) {
            hit.found = false;
            hit.ignored = "not-message-box";
        }
        if (hit.found && hit.score > best.score) {
            best = hit;
            best.event = kEvent;
            best.label = std::string(entry.label);
        }
    }
    best.confirmed = best.found;
    return best;
}

}  // namespace vision
