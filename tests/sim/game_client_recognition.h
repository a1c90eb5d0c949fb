// The screen-recognition rules that the program applies to a game client's frame, written out
// small for the tests of the simulated client: the table of screen elements with its regions and
// position gates, the multi-scale matcher, and the colour and pixel tests.
#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <opencv2/imgproc.hpp>

namespace client_test {

struct Element {
    std::string name;
    std::string file;
    double min_score;
    std::string region;
    std::optional<int> min_x, max_x, min_y, max_y;
    int min_w = 24, min_h = 12;
    std::vector<double> scales{0.7, 0.8, 0.9, 0.95, 1.0, 1.05, 1.1, 1.2, 1.3};
};

inline const std::vector<Element>& elements() {
    static const std::vector<Element> table = [] {
        const std::vector<double> titles{0.95, 1.0, 1.05};
        std::vector<Element> t{
            {"storage_select", "storage_dialog.png", 0.78, "center", 80, 520, 180, 520},
            {"kafra_notice", "kafra_notice.png", 0.78, "", {}, {}, {}, {}},
            {"game_notice", "game_notice.png", 0.78, "", {}, {}, {}, {}},
            {"game_notice_confirm", "game_notice_confirm.png", 0.62, "", {}, {}, {}, {}, 20, 10, {1.0}},
            {"kafra_notice_close", "kafra_notice_close.png", 0.78, "", {}, {}, {}, {}, 12, 10},
            {"kafra_storage", "kafra_storage_title.png", 0.70, "mid-right", 300, {}, 80, 420, 24, 12, titles},
            {"storage_potion", "storage_potion.png", 0.72, "", {}, {}, {}, {}, 14, 14},
            {"quantity_confirm", "quantity_confirm.png", 0.70, "", {}, {}, {}, {}, 24, 12},
            {"inventory", "inventory.png", 0.78, "left", {}, 220, 100, 420, 24, 12, titles},
            {"chat_open", "chat_open.png", 0.80, "chat-bar", {}, {}, {}, {}, 10, 8},
            {"chat_closed", "chat_closed.png", 0.70, "chat-bar", {}, {}, {}, {}, 10, 8},
            {"chat_log", "chat_log.png", 0.78, "bottom-left", {}, {}, {}, {}, 40, 8},
            {"chat_focused", "chat_focused.png", 0.78, "bottom-left", {}, {}, {}, {}, 30, 8},
            {"chat_input", "chat_input.png", 0.80, "bottom-left", {}, {}, {}, {}, 20, 8},
            {"auto_attack_off", "auto_attack_off.png", 0.62, "top-right", {}, {}, {}, {}, 18, 18},
            {"auto_attack_on", "auto_attack_on.png", 0.62, "top-right", {}, {}, {}, {}, 18, 18},
        };
        return t;
    }();
    return table;
}

inline const Element& element(const std::string& name) {
    for (const Element& e : elements())
        if (e.name == name) return e;
    throw std::out_of_range(name);
}

// The searched part of a frame and where it starts.
inline cv::Rect region_rect(const std::string& region, cv::Size size) {
    auto w = [&](double f) { return static_cast<int>(size.width * f); };
    auto h = [&](double f) { return static_cast<int>(size.height * f); };
    if (region == "bottom") return {0, h(0.7), size.width, size.height - h(0.7)};
    if (region == "bottom-left") return {0, h(0.7), w(0.45), size.height - h(0.7)};
    if (region == "left") return {0, 0, w(0.5), size.height};
    if (region == "center") return {w(0.1), h(0.2), w(0.7) - w(0.1), h(0.75) - h(0.2)};
    if (region == "mid-right") return {w(0.28), 0, size.width - w(0.28), size.height};
    if (region == "top-right") return {w(0.55), 0, size.width - w(0.55), h(0.42)};
    if (region == "chat-bar") return {0, h(0.82), w(0.4), size.height - h(0.82)};
    return {0, 0, size.width, size.height};
}

struct Match {
    bool found = false;
    double score = 0;
    std::optional<cv::Rect> box;
    double scale = 0;
};

// Grey normalised correlation over the region at each scale; the template's own size wins
// unless another scale beats it by 0.08 or more.
inline Match match(const cv::Mat& frame, const cv::Mat& templ, double min_score, const std::string& region = "",
                   int min_w = 24, int min_h = 12,
                   std::vector<double> scales = {0.7, 0.8, 0.9, 0.95, 1.0, 1.05, 1.1, 1.2, 1.3}) {
    cv::Rect area = region_rect(region, frame.size());
    cv::Mat grey, tgrey;
    cv::cvtColor(frame(area), grey, cv::COLOR_BGR2GRAY);
    cv::cvtColor(templ, tgrey, cv::COLOR_BGR2GRAY);
    Match best, native;
    bool have_native = false;
    for (double s : scales) {
        int w = static_cast<int>(tgrey.cols * s), h = static_cast<int>(tgrey.rows * s);
        if (w < min_w || h < min_h || w >= grey.cols || h >= grey.rows) continue;
        cv::Mat scaled, result;
        cv::resize(tgrey, scaled, {w, h}, 0, 0, cv::INTER_AREA);
        cv::matchTemplate(grey, scaled, result, cv::TM_CCOEFF_NORMED);
        double max_value;
        cv::Point at;
        cv::minMaxLoc(result, nullptr, &max_value, nullptr, &at);
        Match m{false, max_value, cv::Rect(at.x + area.x, at.y + area.y, w, h), s};
        if (std::abs(s - 1.0) < 0.01 && max_value >= min_score) {
            native = m;
            have_native = true;
        }
        if (max_value > best.score) best = m;
    }
    Match chosen = have_native && best.score - native.score < 0.08 ? native : best;
    chosen.found = chosen.score >= min_score;
    return chosen;
}

// The element looked up the way the program does: its region, sizes, scales, then its gates.
inline Match find_element(const cv::Mat& frame, const Element& e, const cv::Mat& templ) {
    Match m = match(frame, templ, e.min_score, e.region, e.min_w, e.min_h, e.scales);
    if (m.box) {
        const cv::Rect& b = *m.box;
        bool outside = (e.max_x && b.x > *e.max_x) || (e.min_x && b.x < *e.min_x) || (e.min_y && b.y < *e.min_y) ||
                       (e.max_y && b.y > *e.max_y);
        if (outside) m.found = false;
    }
    return m;
}

// ---- colour and pixel tests ----

inline cv::Mat hsv_of(const cv::Mat& bgr) {
    cv::Mat hsv;
    cv::cvtColor(bgr, hsv, cv::COLOR_BGR2HSV);
    return hsv;
}

inline int count_in(const cv::Mat& bgr, std::vector<std::pair<cv::Scalar, cv::Scalar>> ranges) {
    cv::Mat hsv = hsv_of(bgr), all = cv::Mat::zeros(bgr.size(), CV_8U), mask;
    for (auto& [lo, hi] : ranges) {
        cv::inRange(hsv, lo, hi, mask);
        cv::bitwise_or(all, mask, all);
    }
    return cv::countNonZero(all);
}
inline int red_pixels(const cv::Mat& bgr) {
    return count_in(bgr, {{{0, 70, 70}, {12, 255, 255}}, {{170, 70, 70}, {180, 255, 255}}});
}
inline int cyan_pixels(const cv::Mat& bgr) { return count_in(bgr, {{{78, 50, 70}, {115, 255, 255}}}); }

// A cell holds an item when it is textured or coloured.
inline bool slot_has_item(const cv::Mat& tile) {
    if (tile.rows < 8 || tile.cols < 8) return false;
    cv::Scalar mean, dev;
    cv::meanStdDev(tile.reshape(1), mean, dev);
    if (dev[0] > 40) return true;
    return cv::mean(hsv_of(tile))[1] > 12;
}

// Coloured pixels (saturation above 80, value above 60) in the 20 by 20 patch around a point.
inline int coloured_pixels(const cv::Mat& frame, cv::Point c) {
    cv::Rect patch = cv::Rect(c.x - 10, c.y - 10, 20, 20) & cv::Rect(0, 0, frame.cols, frame.rows);
    cv::Mat hsv = hsv_of(frame(patch)), mask;
    cv::inRange(hsv, cv::Scalar(0, 81, 61), cv::Scalar(180, 255, 255), mask);
    return cv::countNonZero(mask);
}

// A title match grown sideways along the light, weakly coloured bar it sits in.
inline cv::Rect expand_title(const cv::Mat& frame, const cv::Rect& title, int max_width = 320, int max_left = 80) {
    int y = std::min(frame.rows - 1, title.y + std::max(2, title.height / 2));
    cv::Mat row = hsv_of(frame.row(y));
    auto chrome = [&](int x) {
        if (x < 0 || x >= frame.cols) return false;
        cv::Vec3b p = row.at<cv::Vec3b>(0, x);
        return p[2] > 150 && p[1] < 90 && !(p[0] >= 35 && p[0] <= 95 && p[1] > 40);
    };
    int left = title.x;
    while (left > 0 && title.x - left < max_left && chrome(left - 1)) --left;
    int right = title.x + title.width;
    while (right < frame.cols && right - left < max_width && chrome(right)) ++right;
    return {left, title.y, right - left, title.height};
}

// A game message box's confirm button found without a template: a white box of message-box
// size with a grey button in its lower right part. Returns the lowest such button.
inline std::optional<cv::Rect> message_box_button(const cv::Mat& frame) {
    std::vector<cv::Mat> ch;
    cv::split(frame, ch);
    cv::Mat white = (ch[0] > 245) & (ch[1] > 245) & (ch[2] > 245);
    cv::morphologyEx(white, white, cv::MORPH_CLOSE, cv::getStructuringElement(cv::MORPH_RECT, {7, 3}));
    cv::Mat b, g, r;
    ch[0].convertTo(b, CV_32S);
    ch[1].convertTo(g, CV_32S);
    ch[2].convertTo(r, CV_32S);
    cv::Mat grey = (b > 175) & (b < 240) & (cv::abs(b - g) < 22) & (cv::abs(g - r) < 22);
    std::vector<std::vector<cv::Point>> boxes;
    cv::findContours(white, boxes, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    std::optional<cv::Rect> best;
    for (const auto& c : boxes) {
        cv::Rect box = cv::boundingRect(c);
        if (box.width < 180 || box.width > 460 || box.height < 55 || box.height > 180) continue;
        if (static_cast<double>(box.width) / std::max(box.height, 1) < 1.5) continue;
        cv::Rect zone{box.x + static_cast<int>(box.width * 0.62), box.y + static_cast<int>(box.height * 0.62), 0, 0};
        zone.width = box.x + box.width - zone.x;
        zone.height = box.y + box.height - zone.y;
        if (zone.empty() || cv::countNonZero(grey(zone)) < 0.08 * zone.area()) continue;
        cv::Mat in_zone = cv::Mat::zeros(frame.size(), CV_8U);
        grey(zone).copyTo(in_zone(zone));
        std::vector<std::vector<cv::Point>> parts;
        cv::findContours(in_zone, parts, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
        for (const auto& p : parts) {
            cv::Rect btn = cv::boundingRect(p);
            if (btn.width < 28 || btn.width > 90 || btn.height < 12 || btn.height > 36) continue;
            cv::Point centre{btn.x + btn.width / 2, btn.y + btn.height / 2};
            if (centre.y < static_cast<int>(frame.rows * 0.16) && centre.x > static_cast<int>(frame.cols * 0.55))
                continue;
            if (!best || btn.y > best->y) best = btn;
        }
    }
    return best;
}

// The share of near-white pixels up and left of a found confirm button.
inline double white_share_up_left(const cv::Mat& frame, const cv::Rect& box) {
    int x0 = std::max(0, box.x - 150), y0 = std::max(0, box.y - 64);
    cv::Rect patch{x0, y0, std::max(x0 + 1, box.x) - x0, std::max(y0 + 1, box.y) - y0};
    std::vector<cv::Mat> ch;
    cv::split(frame(patch), ch);
    cv::Mat white = (ch[0] > 235) & (ch[1] > 235) & (ch[2] > 235);
    return static_cast<double>(cv::countNonZero(white)) / patch.area();
}

// The tallest stack of long light runs on every fourth row: where a window's white panel lies.
inline std::optional<cv::Rect> white_panel(const cv::Mat& frame, int min_x, std::optional<int> max_x, int min_run,
                                           int max_run) {
    cv::Mat hsv = hsv_of(frame);
    int right_limit = max_x ? std::min(frame.cols, *max_x + 360) : frame.cols;
    std::vector<std::pair<std::pair<int, int>, std::vector<cv::Vec3i>>> votes;
    for (int y = 70; y < std::min(560, frame.rows); y += 4) {
        int x = std::max(0, min_x);
        auto light = [&](int px) {
            cv::Vec3b p = hsv.at<cv::Vec3b>(y, px);
            return p[2] > 145 && p[1] < 90;
        };
        while (x < right_limit) {
            if (!light(x)) {
                ++x;
                continue;
            }
            int start = x;
            while (x < right_limit && light(x)) ++x;
            if (x - start >= min_run && x - start <= max_run) {
                std::pair<int, int> key{start / 8, x / 8};
                auto it = std::find_if(votes.begin(), votes.end(), [&](auto& v) { return v.first == key; });
                if (it == votes.end()) it = votes.insert(votes.end(), {key, {}});
                it->second.push_back({y, start, x});
            }
        }
    }
    std::optional<cv::Rect> best;
    int best_span = -1;
    for (auto& [key, runs] : votes) {
        if (runs.size() < 18) continue;
        int top = runs.front()[0], span = runs.back()[0] - top;
        if (span < 140) continue;
        long sum_start = 0, sum_end = 0;
        for (auto& r : runs) {
            sum_start += r[1];
            sum_end += r[2];
        }
        int left = static_cast<int>(sum_start / static_cast<long>(runs.size()));
        int right = static_cast<int>(sum_end / static_cast<long>(runs.size()));
        if (left < min_x || (max_x && left > *max_x)) continue;
        if (span > best_span) {
            best_span = span;
            best = cv::Rect(left, top - 24, std::max(96, right - left), 22);
        }
    }
    return best;
}

// The weight read-out: dark ink of the strip, the slash found by correlation, the digits by
// sliding every glyph and scoring pixel overlap.
inline std::string read_weight(const cv::Mat& crop, const std::map<std::string, cv::Mat>& glyphs) {
    cv::Mat grey, bw;
    cv::cvtColor(crop, grey, cv::COLOR_BGR2GRAY);
    cv::threshold(grey, bw, 150, 255, cv::THRESH_BINARY_INV);
    cv::Mat points;
    cv::findNonZero(bw, points);
    if (points.empty()) return "";
    bw = bw(cv::boundingRect(points)).clone();
    auto fit = [&](const cv::Mat& g) {
        if (g.rows == bw.rows) return g;
        int w = std::max(3, static_cast<int>(std::nearbyint(static_cast<double>(g.cols) * bw.rows / g.rows)));
        cv::Mat out;
        cv::resize(g, out, {w, bw.rows}, 0, 0, cv::INTER_NEAREST);
        return out;
    };
    auto run = [&](const cv::Mat& part) {
        std::string out;
        int x = 0;
        while (x < part.cols - 2) {
            std::string best_name;
            double best = -1;
            for (const auto& [name, glyph] : glyphs) {
                if (name == "slash") continue;
                cv::Mat g = fit(glyph);
                cv::Mat window = cv::Mat::zeros(part.rows, g.cols, CV_8U);
                int fit_cols = std::min(g.cols, part.cols - x);
                if (fit_cols <= 1) continue;
                part.colRange(x, x + fit_cols).copyTo(window.colRange(0, fit_cols));
                double a = cv::countNonZero(window), b = cv::countNonZero(g);
                double c = cv::countNonZero(window & g);
                double score = c / std::max({a, b, 1.0});
                if (score > best) {
                    best = score;
                    best_name = name;
                }
            }
            if (best >= 0.66) {
                out += best_name;
                x += best_name == "1" ? 4 : 5;
            } else {
                x += 1;
            }
        }
        return out;
    };
    cv::Mat slash = fit(glyphs.at("slash"));
    if (bw.cols >= 4 && bw.cols >= slash.cols) {
        cv::Mat result;
        cv::matchTemplate(bw, slash, result, cv::TM_CCOEFF_NORMED);
        double score;
        cv::Point at;
        cv::minMaxLoc(result, nullptr, &score, nullptr, &at);
        if (score >= 0.72) {
            std::string left = run(bw.colRange(0, at.x)), right = run(bw.colRange(at.x + 3, bw.cols));
            if (!left.empty() || !right.empty()) return right.empty() ? left : left + "/" + right;
        }
    }
    return run(bw);
}

}  // namespace client_test
