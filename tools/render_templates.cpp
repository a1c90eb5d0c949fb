// Renders the default templates and weight-digit glyphs from the simulated game client into a
// templates folder, and optionally for the documentation a frame of its busiest state, clean and
// as a real client shows it.
// Usage: render_templates <templates folder> [<frame.png> [<hard frame.png>]]
#include <filesystem>
#include <iostream>
#include <utility>

#include <opencv2/imgcodecs.hpp>

#include "sim/game_client_templates.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 4) {
        std::cerr << "usage: render_templates <templates folder> [<frame.png> [<hard frame.png>]]\n";
        return 2;
    }
    std::filesystem::path folder = argv[1];
    for (const sim::TemplateImage& t : sim::render_default_templates()) {
        std::filesystem::path file = folder / t.path;
        std::filesystem::create_directories(file.parent_path());
        if (!cv::imwrite(file.string(), t.image)) {
            std::cerr << "cannot write " << file << "\n";
            return 1;
        }
    }
    const std::pair<int, cv::Mat (*)()> frames[] = {{2, sim::render_busiest_frame}, {3, sim::render_hard_frame}};
    for (const auto& [arg, render] : frames) {
        if (argc > arg && !cv::imwrite(argv[arg], render())) {
            std::cerr << "cannot write " << argv[arg] << "\n";
            return 1;
        }
    }
    return 0;
}
