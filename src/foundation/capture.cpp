// Client-area capture: PrintWindow first, the screen as it shows the client area second.
#include "foundation/capture.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <ctime>

#include "foundation/file_io.h"
#include "foundation/paths.h"
#include "os/capture.h"
#include "os/clock.h"
#include "os/window.h"

namespace foundation::capture {

namespace {

constexpr int kMinSide = 16;
constexpr int kAttempts = 4;

// The boundary's 32-bit image as a BGR image of its own; empty when its bytes do not make 4 per pixel.
cv::Mat bgra_to_mat(const os::Bgra& bitmap) {
    if (bitmap.empty()) return {};
    const auto expected = static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height) * 4;
    if (bitmap.bytes.size() != expected) return {};
    const cv::Mat view(bitmap.height, bitmap.width, CV_8UC4, const_cast<std::uint8_t*>(bitmap.bytes.data()));
    cv::Mat bgr;
    cv::cvtColor(view, bgr, cv::COLOR_BGRA2BGR);
    return bgr;
}

cv::Mat grab_printwindow(const window::GameWindow& window) {
    const window::ClientRect client = window.client_rect_on_screen();
    if (client.width < kMinSide || client.height < kMinSide) return {};
    const auto outer = os::get_window_rect(window.hwnd);
    if (!outer || outer->width() < kMinSide || outer->height() < kMinSide) return {};

    auto bitmap = os::print_window(window.hwnd, os::PW_RENDERFULLCONTENT);
    if (!bitmap) bitmap = os::print_window(window.hwnd, 0);
    if (!bitmap) return {};
    const cv::Mat whole = bgra_to_mat(*bitmap);
    if (whole.empty()) return {};

    const cv::Rect crop(std::max(0, client.left - outer->left), std::max(0, client.top - outer->top), client.width,
                        client.height);
    const cv::Rect clipped = crop & cv::Rect(0, 0, whole.cols, whole.rows);
    if (clipped.empty()) return {};
    const cv::Mat cut = whole(clipped);
    return detail::is_usable(cut) ? cut.clone() : cv::Mat();
}

cv::Mat grab_screen(const window::GameWindow& window) {
    const window::ClientRect client = window.client_rect_on_screen();
    if (client.width < kMinSide || client.height < kMinSide) return {};
    const auto shot = os::grab_screen(os::Rect{client.left, client.top, client.right, client.bottom});
    if (!shot) return {};
    return bgra_to_mat(*shot);
}

bool covered_or_behind(const window::GameWindow& window) { return window.is_obscured() || !window.is_foreground(); }

std::string timestamp_name() {
    const std::tm local = os::now().local;
    char text[32];
    std::strftime(text, sizeof text, "vo_%Y%m%d_%H%M%S.png", &local);
    return text;
}

}  // namespace

namespace detail {

bool is_usable(const cv::Mat& image) {
    if (image.empty() || image.rows < kMinSide || image.cols < kMinSide) return false;
    const cv::Scalar per_channel = cv::mean(image);
    double sum = 0;
    for (int c = 0; c < image.channels(); ++c) sum += per_channel[c];
    return sum / image.channels() > 4.0;
}

cv::Mat to_bgr(const cv::Mat& image) {
    if (image.empty()) return {};
    cv::Mat bgr;
    switch (image.channels()) {
        case 4: cv::cvtColor(image, bgr, cv::COLOR_BGRA2BGR); return bgr;
        case 3: return image;
        case 1: cv::cvtColor(image, bgr, cv::COLOR_GRAY2BGR); return bgr;
        default: return {};
    }
}

}  // namespace detail

cv::Mat grab_bgr(const window::GameWindow& window) {
    std::string failure = "จับภาพหน้าต่างไม่ได้";
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (covered_or_behind(window)) {
            window.raise_to_front();
            os::sleep(0.1);
        }
        cv::Mat image = grab_printwindow(window);
        if (image.empty()) {
            if (covered_or_behind(window)) {
                window.raise_to_front();
                os::sleep(0.12);
                // Another game window still lies over it: the screen would show that one.
                if (window.is_obscured()) continue;
            }
            image = grab_screen(window);
        }
        image = detail::to_bgr(image);
        if (detail::is_usable(image)) return image;
        failure = "ได้ภาพว่างจากหน้าจอ";
        os::sleep(0.08);
    }
    throw CaptureError(failure);
}

std::filesystem::path save_screenshot(const cv::Mat& frame, const std::optional<std::string>& name) {
    const std::filesystem::path path = paths::screenshots_dir() / files::from_utf8(name ? *name : timestamp_name());
    if (!frame.empty()) paths::encode_to_file(path, frame);
    return path;
}

}  // namespace foundation::capture
