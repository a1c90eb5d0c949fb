// The cuts a template capture makes and the tests a cut must pass before it is kept.
#pragma once

#include <optional>
#include <string>

#include <opencv2/core.hpp>

namespace app::teach {

// An independent copy of the frame's columns x..x+w-1 and rows y..y+h-1, cut at the frame's
// edges (a negative origin counts as 0); none when less than 16 wide or 8 high remains.
std::optional<cv::Mat> _crop(const cv::Mat& frame, int x, int y, int w, int h);

// A light window title bar, not the game's green scenery.
bool _looks_like_title(const std::optional<cv::Mat>& image);
// A title-like strip that holds dark digits.
bool _looks_like_weight(const std::optional<cv::Mat>& image);

// Writes the picture as `name` in the user templates folder; its path, or none for no picture or
// a failed write. An error creating the folder passes on.
std::optional<std::string> _save(const std::string& name, const std::optional<cv::Mat>& image);

}  // namespace app::teach
