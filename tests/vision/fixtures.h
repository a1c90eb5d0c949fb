// Shared helpers of the vision tests: drawn textures and frames, frames of the simulated client, a
// private user-templates folder, configuration values set for one test, and captured progress lines.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <opencv2/core.hpp>

#include "foundation/config.h"
#include "foundation/progress.h"
#include "sim/game_client_state.h"
#include "vision/records.h"

namespace vision_test {

// Random BGR noise: a pattern that correlates with itself only where it was pasted.
cv::Mat texture(int width, int height, unsigned seed);
cv::Mat plain(int width, int height, cv::Scalar colour);
// A 1024 by 768 frame of one dark grey: no texture, no colour.
cv::Mat game_frame(cv::Scalar colour = cv::Scalar(64, 64, 64));
void paste(cv::Mat& frame, const cv::Mat& image, int x, int y);
void write_png(const std::filesystem::path& path, const cv::Mat& image);

// One frame of the simulated game client set up so.
cv::Mat client_frame(const sim::GameClientSetup& setup);
vision::Box box_of(const cv::Rect& r);
bool inside(const vision::Point& p, const cv::Rect& r);

// A fresh folder made the working folder for the test, with a "user_templates" folder in it where
// the template lookup finds the user's copies. Restores the working folder and removes it all.
class UserTemplates {
public:
    UserTemplates();
    ~UserTemplates();
    UserTemplates(const UserTemplates&) = delete;
    UserTemplates& operator=(const UserTemplates&) = delete;

    std::filesystem::path add(const std::string& filename, const cv::Mat& image);
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path root_;
};

// A configuration value changed for the test's duration.
template <class T>
class ScopedSetting {
public:
    ScopedSetting(foundation::config::Setting<T>& setting, T value) : setting_(setting), saved_(setting.get()) {
        setting_.set(std::move(value));
    }
    ~ScopedSetting() { setting_.set(saved_); }
    ScopedSetting(const ScopedSetting&) = delete;
    ScopedSetting& operator=(const ScopedSetting&) = delete;

private:
    foundation::config::Setting<T>& setting_;
    T saved_;
};

// Progress lines written while it lives.
class CapturedLines {
public:
    CapturedLines();
    std::vector<std::string> lines() const;

private:
    std::shared_ptr<std::vector<std::string>> lines_;
    foundation::progress::ScopedSink sink_;
};

}  // namespace vision_test
