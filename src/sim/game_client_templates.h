// The default templates and weight-digit glyphs, cut from frames of the simulated game client,
// so that the templates and the client come from one source of artwork; and the frames the
// documentation shows.
#pragma once

#include <string>
#include <vector>

#include <opencv2/core.hpp>

namespace sim {

struct TemplateImage {
    std::string path;  // relative to the templates folder, such as "weight_digits/slash.png"
    cv::Mat image;     // BGR for screen elements, one grey channel for glyphs
};

// The 16 screen-element templates, then the 11 glyphs ("0" to "9" and "slash") in the form of
// the weight reader's ink image: strokes 255, ground 0.
std::vector<TemplateImage> render_default_templates();

// A frame of the busiest state: storage, Kafra notice, inventory and chat all open.
cv::Mat render_busiest_frame();
// The busiest state as a real client shows it: on a bright field scrolled by some frames, with three
// grey levels of capture noise, the windows moved, the storage's texts a pixel low and the game's
// cursor over the inventory.
cv::Mat render_hard_frame();

}  // namespace sim
