// Renders the default templates and weight-digit glyphs from the simulated game client into a
// templates folder, and optionally one frame of its busiest state for the documentation.
// Usage: render_templates <templates folder> [<frame.png>]
#include <filesystem>
#include <iostream>

#include <opencv2/imgcodecs.hpp>

#include "sim/game_client_templates.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: render_templates <templates folder> [<frame.png>]\n";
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
    if (argc == 3 && !cv::imwrite(argv[2], sim::render_busiest_frame())) {
        std::cerr << "cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
