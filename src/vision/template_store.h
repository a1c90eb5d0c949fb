// Which image file stands for a template, and templates kept decoded while their file is unchanged.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <opencv2/core.hpp>

namespace vision {

// The default templates beside the program; "weight_digits" below it holds the digit glyphs.
extern const std::filesystem::path TEMPLATES_DIR;

// The user's copy of the file when there is one and `bundled` is false, else the default file,
// whether or not it exists.
std::filesystem::path template_path(const std::string& filename, bool bundled = false);

// The file decoded in colour (BGR), or its grey form; none when it cannot be read or decoded, or
// when it shows one grey level only.
// A decode is reused only while the file keeps its path, size and modification time, so a template
// written while the program runs is used from the next call on.
std::optional<cv::Mat> colour_template(const std::filesystem::path& path);
std::optional<cv::Mat> grey_template(const std::filesystem::path& path);

}  // namespace vision
