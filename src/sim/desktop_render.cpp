// The desktop's pixels: each window drawn with its frame, and the screen composed by z-order.
#include <algorithm>

#include <opencv2/imgproc.hpp>

#include "sim/desktop_impl.h"

namespace sim {
namespace {

const cv::Scalar kBackground(96, 72, 40);
const cv::Scalar kActiveCaption(150, 96, 30);
const cv::Scalar kInactiveCaption(140, 140, 140);
const cv::Scalar kPlainClient(200, 200, 200);

// Copies the part of `image` (whose top-left lies at `origin` on the screen) that falls into
// `area` onto `target` (which shows `area`).
void blit(const cv::Mat& image, os::Point origin, const os::Rect& area, cv::Mat& target) {
    int left = std::max(origin.x, area.left);
    int top = std::max(origin.y, area.top);
    int right = std::min(origin.x + image.cols, area.right);
    int bottom = std::min(origin.y + image.rows, area.bottom);
    if (right <= left || bottom <= top) return;
    cv::Rect from(left - origin.x, top - origin.y, right - left, bottom - top);
    cv::Rect to(left - area.left, top - area.top, right - left, bottom - top);
    image(from).copyTo(target(to));
}

}  // namespace

cv::Mat Desktop::Impl::render_window(const SimWindow& w) {
    os::Rect wr = w.window_rect();
    cv::Mat image(std::max(1, wr.height()), std::max(1, wr.width()), CV_8UC3,
                  w.hwnd == foreground ? kActiveCaption : kInactiveCaption);
    std::string ascii_title;
    for (char c : w.spec.title) ascii_title += (static_cast<unsigned char>(c) < 0x80) ? c : '?';
    cv::putText(image, ascii_title, {10, std::min(22, image.rows - 2)}, cv::FONT_HERSHEY_SIMPLEX, 0.5,
                cv::Scalar(255, 255, 255), 1, cv::LINE_AA);
    os::Rect c = w.client_on_screen();
    if (w.minimized || c.width() <= 0 || c.height() <= 0) return image;
    cv::Mat client(c.height(), c.width(), CV_8UC3, captures_fail(w) ? cv::Scalar(0, 0, 0) : kPlainClient);
    if (w.spec.content && !captures_fail(w)) w.spec.content->paint(client);
    blit(client, {c.left - wr.left, c.top - wr.top}, {0, 0, image.cols, image.rows}, image);
    return image;
}

cv::Mat Desktop::Impl::compose(const os::Rect& area) {
    cv::Mat screen(std::max(1, area.height()), std::max(1, area.width()), CV_8UC3, cv::Scalar(0, 0, 0));
    os::Rect visible{std::max(area.left, vscreen.left), std::max(area.top, vscreen.top),
                     std::min(area.right, vscreen.right), std::min(area.bottom, vscreen.bottom)};
    if (visible.width() > 0 && visible.height() > 0)
        screen(cv::Rect(visible.left - area.left, visible.top - area.top, visible.width(), visible.height()))
            .setTo(kBackground);
    for (auto it = z.rbegin(); it != z.rend(); ++it) {
        const SimWindow& w = windows.at(*it);
        if (!w.shown()) continue;
        os::Rect wr = w.window_rect();
        os::Rect shown{std::max(wr.left, visible.left), std::max(wr.top, visible.top),
                       std::min(wr.right, visible.right), std::min(wr.bottom, visible.bottom)};
        if (shown.width() <= 0 || shown.height() <= 0) continue;
        cv::Mat target = screen(cv::Rect(shown.left - area.left, shown.top - area.top, shown.width(), shown.height()));
        blit(render_window(w), {wr.left, wr.top}, shown, target);
    }
    return screen;
}

os::Bgra to_bgra(const cv::Mat& bgr) {
    cv::Mat bgra;
    cv::cvtColor(bgr, bgra, cv::COLOR_BGR2BGRA);
    os::Bgra out;
    out.width = bgra.cols;
    out.height = bgra.rows;
    out.bytes.assign(bgra.datastart, bgra.dataend);
    return out;
}

}  // namespace sim
