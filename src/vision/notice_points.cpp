// Notice geometry and the message-box pixel tests.
#include "vision/notice_points.h"

#include <algorithm>

#include "vision/pixels.h"

namespace vision {

Point notice_click_point(const Box& box) { return Point{box.x + scaled(box.w, 0.5), box.y + scaled(box.h, 0.42)}; }

Point notice_raise_point(const Box& notice_box, const std::optional<Box>& storage_box) {
    Point p = notice_click_point(notice_box);
    if (storage_box) p.x = std::min(p.x, storage_box->x - 24);
    p.x = std::max(notice_box.x + 20, p.x);
    return p;
}

Point notice_ok_point(const Box& box) { return Point{box.x + scaled(box.w, 0.5), box.y + scaled(box.h, 0.78)}; }

Point notice_close_point(const Box& notice_box, const std::optional<Box>&) {
    return Point{notice_box.x + notice_box.w - 22, notice_box.y + notice_box.h - 14};
}

Box notice_close_search_box(const Box& notice_box) {
    return Box{notice_box.x + scaled(notice_box.w, 0.5), notice_box.y + scaled(notice_box.h, 0.55),
               scaled(notice_box.w, 0.55) + 20, scaled(notice_box.h, 0.5) + 16};
}

cv::Mat _hides_auto_attack(const cv::Mat& frame) {
    cv::Mat masked = as_bgr(frame).clone();
    if (masked.empty()) return masked;
    cut(masked, scaled(masked.cols, 0.62), 0, masked.cols, scaled(masked.rows, 0.22)).setTo(cv::Scalar::all(0));
    return masked;
}

bool _confirm_sits_on_message(const cv::Mat& frame, const Box& box) {
    const cv::Mat image = as_bgr(frame);
    const int cx = box.x + floor_half(box.w);
    const int cy = box.y + floor_half(box.h);
    if (cy < scaled(image.rows, 0.16) && cx > scaled(image.cols, 0.55)) return false;
    const int x0 = std::max(0, box.x - 150);
    const int y0 = std::max(0, box.y - 64);
    const cv::Mat patch = cut(image, x0, y0, std::max(x0 + 1, box.x), std::max(y0 + 1, box.y));
    if (patch.empty()) return false;
    int white = 0;
    for (int r = 0; r < patch.rows; ++r) {
        const auto* px = patch.ptr<cv::Vec3b>(r);
        for (int c = 0; c < patch.cols; ++c)
            if (px[c][0] > 235 && px[c][1] > 235 && px[c][2] > 235) ++white;
    }
    return static_cast<double>(white) / static_cast<double>(patch.total()) >= 0.4;
}

}  // namespace vision
