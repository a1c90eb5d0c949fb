// The flows tests' desktop, lines, folders and presses.
#include "flows_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include <opencv2/imgcodecs.hpp>

#include "flows/notify.h"
#include "flows/storage_sighting.h"
#include "foundation/control.h"
#include "foundation/lag.h"
#include "foundation/paths.h"
#include "foundation/rng.h"
#include "foundation/window_discovery.h"
#include "input/shared_session.h"
#include "os/input.h"
#include "sim/game_client_layout.h"
#include "vision/events.h"

namespace flows_test {

Lines::Lines()
    : shared_(std::make_shared<Shared>()), sink_([shared = shared_](const std::string& line) {
          std::function<void(const std::string&)> hook;
          {
              std::lock_guard lock(shared->lock);
              shared->lines.push_back(line);
              hook = shared->hook;
          }
          if (hook) hook(line);
      }) {}

std::vector<std::string> Lines::all() const {
    std::lock_guard lock(shared_->lock);
    return shared_->lines;
}

bool Lines::has(const std::string& text) const {
    const auto lines = all();
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

std::vector<std::string> Lines::starting(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& line : all())
        if (line.rfind(prefix, 0) == 0) found.push_back(line);
    return found;
}

void Lines::on_line(std::function<void(const std::string&)> hook) {
    std::lock_guard lock(shared_->lock);
    shared_->hook = std::move(hook);
}

FlowTest::FlowTest() : previous_cwd_(fs::current_path()) {
    desktop.use_virtual_time();
    desktop.set_virtual_screen({0, 0, 2560, 1440});
    desktop.set_admin(true);  // keys go straight through the system queue, not the elevated script
    foundation::rng::seed(20240613);
    foundation::control::reset_stop();
    foundation::lag::reset();
    flows::notify::set_webhook(std::nullopt);
    flows::notify::detail::forget_alerts();
    flows::actions::detail::forget_storages();
    fs::create_directories(temp.path() / "user_templates");
    fs::create_directories(temp.path() / "data");
    fs::current_path(temp.path());  // the last place the template lookup tries
}

FlowTest::~FlowTest() {
    input::interception::shutdown();
    foundation::control::reset_stop();
    flows::notify::set_webhook(std::nullopt);
    flows::notify::detail::forget_alerts();
    flows::actions::detail::forget_storages();
    std::error_code ignored;
    fs::current_path(previous_cwd_, ignored);
}

sim::GameClientWindow FlowTest::add_client(const sim::GameClientSetup& setup, os::Point origin) {
    const bool first = foundation::window::find_game_windows().empty();
    sim::GameClientWindow client = sim::add_game_client(desktop, origin, setup);
    if (first) desktop.activate(client.hwnd);
    return client;
}

foundation::window::GameWindow FlowTest::window_of(const sim::GameClientWindow& client) const {
    for (const auto& window : foundation::window::find_game_windows())
        if (window.hwnd == client.hwnd) return window;
    throw std::runtime_error("the client's window is not found as a game window");
}

fs::path FlowTest::add_user_template(const std::string& filename, const cv::Mat& image) {
    const fs::path path = temp.path() / "user_templates" / filename;
    if (!cv::imwrite(path.string(), image)) throw std::runtime_error("cannot write " + path.string());
    return path;
}

cv::Mat FlowTest::default_template(const std::string& filename) {
    auto image = foundation::paths::read_image(foundation::paths::bundle_root() / "templates" / filename);
    if (!image) throw std::runtime_error("no default template " + filename);
    return *image;
}

double FlowTest::install_score_band(const std::string& event, const cv::Mat& frame, double target) {
    const std::string filename(vision::event_entry(event).file);
    const cv::Mat original = default_template(filename);
    cv::Mat noise(original.size(), original.type());
    cv::RNG(4242).fill(noise, cv::RNG::UNIFORM, 0, 256);
    double low = 0, high = 1, score = 1;
    for (int step = 0; step < 30; ++step) {
        const double alpha = (low + high) / 2;
        cv::Mat blended;
        cv::addWeighted(original, 1 - alpha, noise, alpha, 0, blended);
        add_user_template(filename, blended);
        score = vision::find_event(frame, event).score;
        if (std::abs(score - target) <= 0.003) return score;
        (score > target ? low : high) = alpha;
    }
    throw std::runtime_error("no blend of " + filename + " scores " + std::to_string(target));
}

void FlowTest::install_driver() {
    const fs::path target = temp.path() / "bundle" / "vendor" / "interception" / "library" / "x64" / "interception.dll";
    fs::create_directories(target.parent_path());
    fs::copy_file(VOSTRANI_SIM_DRIVER, target);
}

std::vector<Press> FlowTest::left_presses() const {
    std::vector<Press> presses;
    for (const auto& entry : desktop.input_log())
        if (!entry.is_key && entry.button == sim::MouseButton::Left && entry.down)
            presses.push_back({entry.cursor, entry.target});
    return presses;
}

os::Point FlowTest::on_screen(const sim::GameClientWindow& client, int x, int y) const {
    const auto rect = window_of(client).client_rect_on_screen();
    return {rect.left + x, rect.top + y};
}

bool FlowTest::in_client_area(const sim::GameClientWindow& client, os::Point p) const {
    const auto rect = window_of(client).client_rect_on_screen();
    return p.x >= rect.left && p.x < rect.right && p.y >= rect.top && p.y < rect.bottom;
}

bool FlowTest::any_key_held() const {
    for (unsigned vk = 1; vk < 256; ++vk)
        if (desktop.key_down(vk)) return true;
    return false;
}

}  // namespace flows_test
