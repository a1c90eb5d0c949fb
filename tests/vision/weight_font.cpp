// The test pixel font for the weight reader.
#include "weight_font.h"

#include <map>
#include <vector>

namespace vision_test {

namespace {

const std::map<std::string, std::vector<std::string>>& bitmaps() {
    static const std::map<std::string, std::vector<std::string>> glyphs{
        {"0", {".##.", "#..#", "#..#", "#..#", "#..#", "#..#", ".##."}},
        {"1", {".#.", "##.", ".#.", ".#.", ".#.", ".#.", "###"}},
        {"2", {".##.", "#..#", "...#", "..#.", ".#..", "#...", "####"}},
        {"3", {"###.", "...#", "...#", ".##.", "...#", "...#", "###."}},
        {"4", {"#..#", "#..#", "#..#", "####", "...#", "...#", "...#"}},
        {"5", {"####", "#...", "#...", "###.", "...#", "...#", "###."}},
        {"6", {".##.", "#...", "#...", "###.", "#..#", "#..#", ".##."}},
        {"7", {"####", "...#", "...#", "..#.", "..#.", ".#..", ".#.."}},
        {"8", {".##.", "#..#", "#..#", ".##.", "#..#", "#..#", ".##."}},
        {"9", {".##.", "#..#", "#..#", ".###", "...#", "...#", ".##."}},
        {"slash", {"...#", "...#", "..#.", "..#.", ".#..", "#...", "#..."}},
    };
    return glyphs;
}

}  // namespace

cv::Mat weight_glyph(const std::string& name) {
    const auto& rows = bitmaps().at(name);
    cv::Mat glyph(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()), CV_8U, cv::Scalar(0));
    for (int r = 0; r < glyph.rows; ++r)
        for (int c = 0; c < glyph.cols; ++c)
            if (rows[r][c] == '#') glyph.at<std::uint8_t>(r, c) = 255;
    return glyph;
}

vision::GlyphSet weight_glyphs(const std::string& leave_out) {
    vision::GlyphSet set;
    for (const char* name : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "slash"})
        if (leave_out != name) set.emplace_back(name, weight_glyph(name));
    return set;
}

cv::Mat weight_strip_image(const std::string& text) {
    std::vector<cv::Mat> glyphs;
    int width = 4;
    for (const char ch : text) {
        glyphs.push_back(weight_glyph(ch == '/' ? "slash" : std::string(1, ch)));
        width += glyphs.back().cols + 1;
    }
    cv::Mat strip(11, width, CV_8UC3, cv::Scalar(230, 230, 230));
    int x = 2;
    for (const cv::Mat& glyph : glyphs) {
        strip(cv::Rect(x, 2, glyph.cols, glyph.rows)).setTo(cv::Scalar(40, 40, 40), glyph);
        x += glyph.cols + 1;
    }
    return strip;
}

}  // namespace vision_test
