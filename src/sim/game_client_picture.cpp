// The simulated client's pictures: each capture is one frame of its look, with the scene of that
// frame, windows fading in over their first frames, the game's cursor and the capture's noise.
#include <algorithm>
#include <cstdint>

#include <opencv2/core.hpp>

#include "sim/game_client.h"
#include "sim/game_client_render.h"
#include "sim/game_client_scene.h"

namespace sim {
namespace {

// Every sample moved by a whole number of grey levels from -jitter to jitter, drawn afresh for
// each frame from the seed and the frame's number.
void add_jitter(cv::Mat& img, int jitter, unsigned seed, long frame) {
    cv::RNG rng(static_cast<std::uint64_t>(seed) * 1000003u + static_cast<std::uint64_t>(frame));
    cv::Mat noise(img.size(), CV_16SC3);
    rng.fill(noise, cv::RNG::UNIFORM, -jitter, jitter + 1);
    cv::Mat wide;
    img.convertTo(wide, CV_16SC3);
    wide += noise;
    wide.convertTo(img, CV_8UC3);
}

}  // namespace

void GameClient::set_look(const Look& look) {
    std::lock_guard g(lock_);
    const bool same_ground = look.scene.ground == look_.scene.ground && look.scene.grey == look_.scene.grey &&
                             look.scene.brightness == look_.scene.brightness && look.seed == look_.seed;
    look_ = look;
    if (!same_ground) ground_.release();
    ++changes_;
}

Look GameClient::look() const {
    std::lock_guard g(lock_);
    return look_;
}

std::uint64_t GameClient::changes() const {
    std::lock_guard g(lock_);
    return changes_;
}

void GameClient::draw(cv::Mat& client) const {
    const long frame = frames_++;
    if (ground_.empty()) ground_ = art::lit_ground(look_.scene, look_.seed);
    const cv::Mat scene = art::scene_frame(ground_, look_.scene, frame);

    FrameParts parts;
    parts.scene = &scene;
    parts.outlines = look_.outlines;
    // The next picture differs from this one while the view scrolls, the noise is new or a fade goes on.
    bool next_differs = look_.scene.scroll_per_frame != cv::Point(0, 0) || look_.jitter > 0;
    std::erase_if(shown_since_, [&](const auto& shown) { return !state_.is_open(shown.first); });
    for (ClientWindow w : state_.windows) {
        const long since = shown_since_.try_emplace(w, frame).first->second;
        const auto drift = look_.drift.find(w);
        if (drift == look_.drift.end()) continue;
        WindowPaint& paint = parts.windows[w];
        paint.drift = drift->second;
        const int fade = drift->second.fade_frames;
        if (fade > 0) paint.alpha = std::min(1.0, static_cast<double>(frame - since + 1) / fade);
        next_differs = next_differs || paint.alpha < 1.0;
    }
    parts.message_box.drift = look_.message_box_drift;
    if (!state_.notices.empty()) {
        // Message boxes are numbered as they came; the front one is the first not yet dismissed.
        const int front = state_.notices_shown - static_cast<int>(state_.notices.size());
        if (!front_notice_ || front_notice_->first != front) front_notice_ = {front, frame};
        const int fade = look_.message_box_drift.fade_frames;
        if (fade > 0) parts.message_box.alpha = std::min(1.0, static_cast<double>(frame - front_notice_->second + 1) / fade);
        next_differs = next_differs || parts.message_box.alpha < 1.0;
    }
    if (next_differs) ++changes_;
    if (look_.cursor && pointer_) parts.cursor = cv::Point(pointer_->x, pointer_->y);

    render_frame(state_, client, parts);
    if (look_.jitter > 0) add_jitter(client, look_.jitter, look_.seed, frame);
}

}  // namespace sim
