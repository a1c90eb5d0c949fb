// The simulated game client's renderer: draws one frame of its client area from its state.
#pragma once

#include <opencv2/core.hpp>

#include "sim/game_client_state.h"

namespace sim {

// Draws the whole 1024 by 768 client area into `client` (BGR, allocated when needed).
void render_frame(const ClientState& state, cv::Mat& client);

namespace render {
// The parts of a frame, each drawn over what is already there.
void hud(const ClientState& state, cv::Mat& img);
void chat(const ClientState& state, cv::Mat& img);
void inventory_window(const ClientState& state, cv::Mat& img);
void storage_window(const ClientState& state, cv::Mat& img);
void kafra_notice(cv::Mat& img);
void storage_select(const ClientState& state, cv::Mat& img);
void quantity_dialog(const ClientState& state, cv::Mat& img);
void game_notice(const std::string& message, cv::Mat& img);
}  // namespace render

}  // namespace sim
