// How the simulated client's pictures differ from its clean default frames, as a real client's
// do: the game view behind the interface, capture noise, window outlines, the game's own cursor,
// and the drift of single windows' interface art.
#pragma once

#include <map>
#include <optional>

#include <opencv2/core.hpp>

#include "sim/game_client_placement.h"

namespace sim {

enum class Ground {
    Field,   // the game's field, the default
    Flat,    // one grey level everywhere
    Coarse,  // blocks of random colour
};

// The game view behind the interface; the heads-up display and the windows are drawn over it.
struct Scene {
    Ground ground = Ground::Field;
    int grey = 235;                    // the level of a flat ground
    cv::Point scroll_per_frame{0, 0};  // the view moves this far with every frame, wrapping round
    double brightness = 1.0;           // 0.35 at night, above 1 on a bright day
};

// A window whose art differs from the art the templates were cut from.
struct Drift {
    std::optional<cv::Scalar> tint;    // BGR mixed into the window's pixels
    double tint_strength = 0.25;
    cv::Point text_shift{0, 0};        // every text of the window drawn this far off
    bool heavy_text = false;           // texts drawn one weight heavier
    int fade_frames = 0;               // a window that opens fades in over this many frames
};

struct Look {
    Scene scene;
    int jitter = 0;                    // every captured sample moves by up to this many grey levels
    unsigned seed = 1;                 // of the jitter and the coarse ground
    bool outlines = true;              // windows carry a dark one-pixel outline
    bool cursor = false;               // the game draws its cursor into its pictures
    std::map<ClientWindow, Drift> drift;
    Drift message_box_drift;
};

}  // namespace sim
