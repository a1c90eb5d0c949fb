// The game view of the simulated client: a field with a path, a pond, trees and two characters,
// drawn once from a fixed seed so that every clean frame and every template comes out the same;
// other grounds, and the view of one frame.
#include "sim/game_client_scene.h"

#include <cstdint>

#include <opencv2/imgproc.hpp>

namespace sim::art {
namespace {

// A small generator of our own, so the field looks the same with every standard library.
struct Lcg {
    std::uint32_t state;
    int next(int range) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(range));
    }
};

// Grass and path, textured in 4 by 4 blocks. The scene stays saturated or dark, so that it is
// never taken for a light window panel.
void ground(cv::Mat& m, Lcg& rng) {
    for (int by = 0; by < m.rows; by += 4)
        for (int bx = 0; bx < m.cols; bx += 4) {
            int path_centre = 430 + (bx - 512) * (bx - 512) / 1400;
            bool path = by > path_centre - 26 && by < path_centre + 26;
            int n = rng.next(25) - 12;
            cv::Scalar c = path ? cv::Scalar(64 + n / 2, 104 + n, 142 + n / 2) : cv::Scalar(44, 118 + n, 60 + n / 2);
            m(cv::Rect(bx, by, 4, 4)).setTo(c);
        }
}

void tree(cv::Mat& m, cv::Point base) {
    cv::rectangle(m, base + cv::Point(-4, -18), base + cv::Point(4, 0), {30, 60, 96}, cv::FILLED);
    cv::circle(m, base + cv::Point(0, -34), 24, {28, 86, 36}, cv::FILLED, cv::LINE_AA);
    cv::circle(m, base + cv::Point(-9, -40), 10, {36, 110, 48}, cv::FILLED, cv::LINE_AA);
}

void person(cv::Mat& m, cv::Point feet, const cv::Scalar& clothes, const cv::Scalar& hair) {
    cv::ellipse(m, feet, {12, 4}, 0, 0, 360, {30, 70, 40}, cv::FILLED, cv::LINE_AA);
    cv::rectangle(m, feet + cv::Point(-7, -26), feet + cv::Point(7, -4), clothes, cv::FILLED);
    cv::circle(m, feet + cv::Point(0, -34), 8, {120, 170, 220}, cv::FILLED, cv::LINE_AA);
    cv::ellipse(m, feet + cv::Point(0, -38), {9, 6}, 0, 180, 360, hair, cv::FILLED, cv::LINE_AA);
}

cv::Mat build() {
    cv::Mat m(768, 1024, CV_8UC3);
    Lcg rng{20240611u};
    ground(m, rng);
    cv::ellipse(m, cv::Point(760, 640), {130, 56}, 0, 0, 360, {150, 96, 36}, cv::FILLED, cv::LINE_AA);
    for (int k = 0; k < 5; ++k)
        cv::ellipse(m, cv::Point(700 + 28 * k, 620 + 7 * (k % 3)), {10, 2}, 0, 0, 360, {190, 140, 70}, 1,
                    cv::LINE_AA);
    for (cv::Point p : {cv::Point(150, 120), cv::Point(520, 110), cv::Point(300, 560), cv::Point(940, 330),
                        cv::Point(470, 700), cv::Point(860, 200)})
        tree(m, p);
    for (int k = 0; k < 40; ++k) {
        cv::Point p{rng.next(1024), rng.next(768)};
        cv::circle(m, p, 2, k % 2 ? cv::Scalar(60, 60, 210) : cv::Scalar(40, 200, 230), cv::FILLED);
    }
    cv::ellipse(m, cv::Point(420, 520), {14, 8}, 0, 0, 360, {96, 98, 104}, cv::FILLED, cv::LINE_AA);
    person(m, {512, 470}, {150, 70, 40}, {40, 60, 120});   // the player
    person(m, {600, 445}, {60, 40, 150}, {30, 30, 60});    // a Kafra employee
    return m;
}

}  // namespace

const cv::Mat& game_scene() {
    static const cv::Mat scene = build();
    return scene;
}

cv::Mat ground_picture(const Scene& scene, unsigned seed) {
    switch (scene.ground) {
        case Ground::Field: return game_scene().clone();
        case Ground::Flat: return cv::Mat(game_scene().size(), CV_8UC3, cv::Scalar::all(scene.grey));
        case Ground::Coarse: break;
    }
    Lcg rng{seed};
    cv::Mat m(game_scene().size(), CV_8UC3);
    for (int by = 0; by < m.rows; by += 32)
        for (int bx = 0; bx < m.cols; bx += 32)
            m(cv::Rect(bx, by, 32, 32) & cv::Rect(0, 0, m.cols, m.rows))
                .setTo(cv::Scalar(rng.next(256), rng.next(256), rng.next(256)));
    return m;
}

cv::Mat lit_ground(const Scene& scene, unsigned seed) {
    cv::Mat ground = ground_picture(scene, seed);
    if (scene.brightness != 1.0) ground.convertTo(ground, -1, scene.brightness);
    return ground;
}

cv::Mat scene_frame(const cv::Mat& ground, const Scene& scene, long frame) {
    const auto wrapped = [&](long step, int size) { return static_cast<int>(((step * frame) % size + size) % size); };
    const int dx = wrapped(scene.scroll_per_frame.x, ground.cols);
    const int dy = wrapped(scene.scroll_per_frame.y, ground.rows);
    cv::Mat view(ground.size(), ground.type());
    // The view's pixel (x, y) shows the ground's pixel (x + dx, y + dy), wrapping round.
    for (int part = 0; part < 4; ++part) {
        const int w = part % 2 ? dx : ground.cols - dx;
        const int h = part / 2 ? dy : ground.rows - dy;
        if (w == 0 || h == 0) continue;
        const cv::Rect from(part % 2 ? 0 : dx, part / 2 ? 0 : dy, w, h);
        const cv::Point to(part % 2 ? ground.cols - dx : 0, part / 2 ? ground.rows - dy : 0);
        ground(from).copyTo(view(cv::Rect(to, from.size())));
    }
    return view;
}

}  // namespace sim::art
