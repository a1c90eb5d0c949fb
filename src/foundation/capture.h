// Captures a game window's client area as a frame, and writes frames into the screenshots folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <opencv2/core.hpp>

#include "foundation/game_window.h"

namespace foundation::capture {

// A frame of the window's client area (8-bit BGR, client pixels) that owns its pixels. Up to 4
// attempts, raising the window when it is covered or not in front; CaptureError when none gave
// a usable frame ("ได้ภาพว่างจากหน้าจอ" or "จับภาพหน้าต่างไม่ได้").
cv::Mat grab_bgr(const window::GameWindow& window);

// Writes the frame under `name` (else "vo_%Y%m%d_%H%M%S.png" from the local time) in the
// screenshots folder and returns the path; an empty frame is not written. A failed write is not
// reported: a screenshot is a diagnostic, never a reason to stop.
std::filesystem::path save_screenshot(const cv::Mat& frame, const std::optional<std::string>& name = std::nullopt);

namespace detail {
// At least 16 by 16 and a mean over every sample above 4.0.
bool is_usable(const cv::Mat& image);
// Three channels from BGRA or grey; an empty image for anything else.
cv::Mat to_bgr(const cv::Mat& image);
}  // namespace detail

}  // namespace foundation::capture
