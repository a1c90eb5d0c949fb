// The simulated game client's renderer: draws one frame of its client area from its state.
#pragma once

#include <map>
#include <optional>

#include <opencv2/core.hpp>

#include "sim/game_client_state.h"

namespace sim {

// How one window comes out in a frame.
struct WindowPaint {
    Drift drift;
    double alpha = 1.0;  // below 1 while it fades in: the view behind shows through
};

// What a frame shows besides the client's state; the defaults give the clean frame the templates
// are cut from.
struct FrameParts {
    const cv::Mat* scene = nullptr;        // the game view; the field when none
    bool outlines = true;
    std::map<ClientWindow, WindowPaint> windows;  // windows not named come out as drawn
    WindowPaint message_box;
    std::optional<cv::Point> cursor;       // where the game draws its own cursor
};

// Draws the whole 1024 by 768 client area into `client` (BGR, allocated when needed).
void render_frame(const ClientState& state, cv::Mat& client, const FrameParts& parts = {});

namespace render {
// The parts of a frame, each drawn over what is already there; the windows where the default
// layout puts them.
void hud(const ClientState& state, cv::Mat& img);
void chat(const ClientState& state, cv::Mat& img);
void inventory_window(const ClientState& state, cv::Mat& img);
void storage_window(const ClientState& state, cv::Mat& img);
void kafra_notice(cv::Mat& img);
void storage_select(const ClientState& state, cv::Mat& img);
void quantity_dialog(const ClientState& state, cv::Mat& img);
// The quantity dialog's item name and its field with the amount typed, and the dialog in the look
// of a game message box (game_client_quantity_box.cpp).
void quantity_field(const ClientState& state, cv::Mat& img);
void quantity_message_box(const ClientState& state, cv::Mat& img);
// A game message box filling `box`.
void game_notice(const std::string& message, const cv::Rect& box, cv::Mat& img);
}  // namespace render

}  // namespace sim
