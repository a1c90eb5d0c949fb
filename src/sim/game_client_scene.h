// The game view behind the simulated client's interface: the field, other grounds, and the view
// of one frame, scrolled and lit.
#pragma once

#include <opencv2/core.hpp>

#include "sim/game_client_look.h"

namespace sim::art {

// The static field: grass, a path, a pond, trees and two characters. Built once.
const cv::Mat& game_scene();

// The whole view a scene starts from, before any scroll or light: the field, a flat grey, or
// 32 by 32 blocks of colours drawn from `seed`.
cv::Mat ground_picture(const Scene& scene, unsigned seed);

// The ground with the scene's brightness scaled: scaling is done sample by sample, so lighting the
// ground once gives every frame the samples that lighting each view would.
cv::Mat lit_ground(const Scene& scene, unsigned seed);

// The view of frame number `frame`: the lit ground moved by the scene's scroll, wrapping round.
cv::Mat scene_frame(const cv::Mat& ground, const Scene& scene, long frame);

}  // namespace sim::art
