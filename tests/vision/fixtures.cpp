// Shared helpers of the vision tests.
#include "fixtures.h"

#include <atomic>
#include <random>
#include <stdexcept>

#include <opencv2/imgcodecs.hpp>

#include "sim/game_client.h"

namespace vision_test {

namespace fs = std::filesystem;

cv::Mat texture(int width, int height, unsigned seed) {
    cv::Mat image(height, width, CV_8UC3);
    cv::RNG rng(seed);
    rng.fill(image, cv::RNG::UNIFORM, 0, 256);
    return image;
}

cv::Mat plain(int width, int height, cv::Scalar colour) { return cv::Mat(height, width, CV_8UC3, colour); }

cv::Mat game_frame(cv::Scalar colour) { return plain(1024, 768, colour); }

void paste(cv::Mat& frame, const cv::Mat& image, int x, int y) { image.copyTo(frame(cv::Rect(x, y, image.cols, image.rows))); }

cv::Mat client_frame(const sim::GameClientSetup& setup) { return sim::GameClient(setup).frame(); }

vision::Box box_of(const cv::Rect& r) { return vision::Box{r.x, r.y, r.width, r.height}; }

bool inside(const vision::Point& p, const cv::Rect& r) { return r.contains(cv::Point(p.x, p.y)); }

void write_png(const fs::path& path, const cv::Mat& image) {
    fs::create_directories(path.parent_path());
    if (!cv::imwrite(path.string(), image)) throw std::runtime_error("cannot write " + path.string());
}

UserTemplates::UserTemplates() : previous_(fs::current_path()) {
    static std::atomic<int> counter{0};
    root_ = fs::temp_directory_path() /
            ("vision-test-" + std::to_string(std::random_device{}()) + "-" + std::to_string(counter++));
    fs::create_directories(root_ / "user_templates");
    fs::current_path(root_);
}

UserTemplates::~UserTemplates() {
    std::error_code ignored;
    fs::current_path(previous_, ignored);
    fs::remove_all(root_, ignored);
}

fs::path UserTemplates::add(const std::string& filename, const cv::Mat& image) {
    const fs::path path = root_ / "user_templates" / filename;
    write_png(path, image);
    return path;
}

CapturedLines::CapturedLines()
    : lines_(std::make_shared<std::vector<std::string>>()),
      sink_([lines = lines_](const std::string& line) { lines->push_back(line); }) {}

std::vector<std::string> CapturedLines::lines() const { return *lines_; }

}  // namespace vision_test
