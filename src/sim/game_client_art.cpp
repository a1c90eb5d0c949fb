// Drawing primitives of the simulated game client's artwork.
#include "sim/game_client_art.h"

#include <array>
#include <string_view>

#include <opencv2/imgproc.hpp>

namespace sim::art {
namespace {

constexpr int kFont = cv::FONT_HERSHEY_SIMPLEX;

thread_local cv::Point text_shift{0, 0};
thread_local int text_extra_weight = 0;

// Rows of one pixel glyph, '#' for ink. Widths differ: "1" is narrower, "/" narrower still.
std::array<std::string_view, 7> glyph_rows(char c) {
    switch (c) {
        case '0': return {".##.", "#..#", "#..#", "#..#", "#..#", "#..#", ".##."};
        case '1': return {".#.", "##.", ".#.", ".#.", ".#.", ".#.", "###"};
        case '2': return {".##.", "#..#", "...#", "..#.", ".#..", "#...", "####"};
        case '3': return {"###.", "...#", "...#", ".##.", "...#", "...#", "###."};
        case '4': return {"#..#", "#..#", "#..#", "####", "...#", "...#", "...#"};
        case '5': return {"####", "#...", "###.", "...#", "...#", "#..#", ".##."};
        case '6': return {".##.", "#...", "#...", "###.", "#..#", "#..#", ".##."};
        case '7': return {"####", "...#", "...#", "..#.", "..#.", ".#..", ".#.."};
        case '8': return {".##.", "#..#", "#..#", ".##.", "#..#", "#..#", ".##."};
        case '9': return {".##.", "#..#", "#..#", ".###", "...#", "...#", ".##."};
        case '/': return {".#", ".#", ".#", "##", "#.", "#.", "#."};
        default: return {"", "", "", "", "", "", ""};
    }
}

}  // namespace

TextDrift::TextDrift(cv::Point shift, int extra_weight) : shift_before_(text_shift), weight_before_(text_extra_weight) {
    text_shift = shift;
    text_extra_weight = extra_weight;
}

TextDrift::~TextDrift() {
    text_shift = shift_before_;
    text_extra_weight = weight_before_;
}

void text(cv::Mat& img, const std::string& s, cv::Point origin, double scale, const cv::Scalar& colour,
          int thickness) {
    cv::putText(img, s, origin + text_shift, kFont, scale, colour, thickness + text_extra_weight, cv::LINE_AA);
}

int text_width(const std::string& s, double scale, int thickness) {
    int baseline = 0;
    return cv::getTextSize(s, kFont, scale, thickness, &baseline).width;
}

void centred_text(cv::Mat& img, const std::string& s, const cv::Rect& box, double scale, const cv::Scalar& colour,
                  int thickness) {
    int baseline = 0;
    cv::Size size = cv::getTextSize(s, kFont, scale, thickness, &baseline);
    cv::Point origin{box.x + (box.width - size.width) / 2, box.y + (box.height + size.height) / 2};
    text(img, s, origin, scale, colour, thickness);
}

void fill(cv::Mat& img, const cv::Rect& r, const cv::Scalar& colour) {
    img(r & cv::Rect(0, 0, img.cols, img.rows)).setTo(colour);
}

void outline(cv::Mat& img, const cv::Rect& r, const cv::Scalar& colour) {
    cv::rectangle(img, r.tl(), r.br() - cv::Point(1, 1), colour, 1, cv::LINE_8);
}

void shade(cv::Mat& img, const cv::Rect& r, const cv::Scalar& colour, double alpha) {
    cv::Mat area = img(r & cv::Rect(0, 0, img.cols, img.rows));
    cv::Mat tint(area.size(), area.type(), colour);
    cv::addWeighted(tint, alpha, area, 1.0 - alpha, 0.0, area);
}

void title_bar(cv::Mat& img, const cv::Rect& bar, const std::string& title, const cv::Rect& close) {
    fill(img, bar, kChrome);
    fill(img, {bar.x, bar.y, bar.width, 1}, {240, 236, 230});
    double scale = bar.height >= 18 ? 0.45 : 0.36;
    int baseline_y = bar.y + bar.height / 2 + (bar.height >= 18 ? 5 : 4);
    text(img, title, {bar.x + 6, baseline_y}, scale, kInk, 1);
    if (close.empty()) return;
    fill(img, close, {214, 208, 202});
    outline(img, close, {184, 178, 172});
    cv::Point a{close.x + close.width / 2 - 3, close.y + 2};
    cv::line(img, a, a + cv::Point(6, 6), {60, 60, 150}, 1, cv::LINE_8);
    cv::line(img, a + cv::Point(0, 6), a + cv::Point(6, 0), {60, 60, 150}, 1, cv::LINE_8);
}

void button(cv::Mat& img, const cv::Rect& r, const std::string& label, ButtonStyle style) {
    cv::Scalar face, edge, ink;
    switch (style) {
        case ButtonStyle::Grey: face = kButtonGrey; edge = {140, 140, 140}; ink = {40, 40, 40}; break;
        case ButtonStyle::Brown: face = {96, 140, 190}; edge = {40, 70, 110}; ink = {250, 250, 250}; break;
        case ButtonStyle::Parchment: face = {170, 206, 228}; edge = {70, 110, 150}; ink = {30, 50, 80}; break;
    }
    fill(img, r, face);
    outline(img, r, edge);
    centred_text(img, label, r, 0.38, ink, 1);
}

int pixel_digits(cv::Mat& img, cv::Point top_left, const std::string& s, const cv::Scalar& colour) {
    int x = top_left.x;
    cv::Vec3b ink(static_cast<uchar>(colour[0]), static_cast<uchar>(colour[1]), static_cast<uchar>(colour[2]));
    for (char c : s) {
        auto rows = glyph_rows(c);
        int w = static_cast<int>(rows[0].size());
        for (int r = 0; r < kPixelDigitHeight; ++r)
            for (int col = 0; col < w; ++col)
                if (rows[r][col] == '#') img.at<cv::Vec3b>(top_left.y + r, x + col) = ink;
        x += w + 1;
    }
    return x - top_left.x - 1;
}

}  // namespace sim::art
