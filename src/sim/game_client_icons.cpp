// Item icons, tab icons, the heads-up display's buttons and the cursor of the simulated game client.
#include "sim/game_client_icons.h"

#include <vector>

#include <opencv2/imgproc.hpp>

#include "sim/game_client_art.h"

namespace sim::art {
namespace {

const cv::Scalar kOutline{38, 30, 28};

void potion(cv::Mat& img, cv::Point o, const cv::Scalar& liquid) {
    cv::rectangle(img, o + cv::Point(9, 2), o + cv::Point(14, 4), {40, 84, 132}, cv::FILLED);
    cv::rectangle(img, o + cv::Point(10, 5), o + cv::Point(13, 9), {214, 206, 200}, cv::FILLED);
    cv::rectangle(img, o + cv::Point(9, 5), o + cv::Point(14, 9), kOutline, 1);
    cv::circle(img, o + cv::Point(12, 15), 7, liquid, cv::FILLED, cv::LINE_AA);
    cv::circle(img, o + cv::Point(12, 15), 7, kOutline, 1, cv::LINE_AA);
    cv::circle(img, o + cv::Point(9, 13), 2, {250, 250, 250}, cv::FILLED, cv::LINE_AA);
}

void arrows(cv::Mat& img, cv::Point o, const cv::Scalar& head, const cv::Scalar& fletch) {
    for (int k = 0; k < 3; ++k) {
        cv::Point tail = o + cv::Point(3 + 4 * k, 21), tip = o + cv::Point(13 + 4 * k, 4);
        cv::line(img, tail, tip, {40, 90, 140}, 2, cv::LINE_AA);
        std::vector<cv::Point> tri{tip + cv::Point(-3, 1), tip + cv::Point(2, -3), tip + cv::Point(1, 3)};
        cv::fillConvexPoly(img, tri, head, cv::LINE_AA);
        cv::line(img, tail, tail + cv::Point(-2, -4), fletch, 2, cv::LINE_AA);
    }
}

void polygon(cv::Mat& img, cv::Point o, std::vector<cv::Point> pts, const cv::Scalar& colour) {
    for (auto& p : pts) p += o;
    cv::fillConvexPoly(img, pts, colour, cv::LINE_AA);
    cv::polylines(img, pts, true, kOutline, 1, cv::LINE_AA);
}

// Draws a tab's picture in colour into a 16 by 16 image.
cv::Mat tab_picture(int tab) {
    cv::Mat m(16, 16, CV_8UC3, cv::Scalar(0, 0, 0));
    switch (tab) {
        case 0:
            cv::circle(m, {8, 9}, 5, {40, 40, 220}, cv::FILLED, cv::LINE_AA);
            cv::rectangle(m, {6, 1}, {9, 4}, {40, 84, 132}, cv::FILLED);
            break;
        case 1:
            cv::line(m, {3, 13}, {13, 2}, {220, 160, 80}, 2, cv::LINE_AA);
            cv::line(m, {2, 9}, {7, 14}, {40, 180, 230}, 2, cv::LINE_AA);
            break;
        case 2:
            cv::rectangle(m, {2, 4}, {13, 13}, {40, 110, 170}, cv::FILLED);
            cv::line(m, {2, 8}, {13, 8}, {20, 60, 100}, 1);
            break;
        default: {
            std::vector<cv::Point> star{{8, 1}, {10, 6}, {15, 6}, {11, 9}, {13, 14},
                                        {8, 11}, {3, 14}, {5, 9}, {1, 6}, {6, 6}};
            cv::fillPoly(m, std::vector<std::vector<cv::Point>>{star}, {40, 210, 240}, cv::LINE_AA);
        }
    }
    return m;
}

}  // namespace

void item_icon(cv::Mat& img, cv::Point o, ItemKind kind) {
    switch (kind) {
        case ItemKind::RedPotion: potion(img, o, {40, 40, 220}); break;
        case ItemKind::OrangePotion: potion(img, o, {30, 140, 250}); break;
        case ItemKind::YellowPotion: potion(img, o, {40, 220, 240}); break;
        case ItemKind::WhitePotion: potion(img, o, {226, 228, 236}); break;
        case ItemKind::BluePotion: potion(img, o, {220, 120, 40}); break;
        case ItemKind::GreenHerb:
            cv::ellipse(img, o + cv::Point(12, 12), {9, 5}, -45, 0, 360, {50, 170, 60}, cv::FILLED, cv::LINE_AA);
            cv::ellipse(img, o + cv::Point(12, 12), {9, 5}, -45, 0, 360, kOutline, 1, cv::LINE_AA);
            cv::line(img, o + cv::Point(5, 19), o + cv::Point(17, 7), {30, 90, 30}, 1, cv::LINE_AA);
            break;
        case ItemKind::Apple:
            cv::circle(img, o + cv::Point(12, 14), 8, {30, 30, 200}, cv::FILLED, cv::LINE_AA);
            cv::circle(img, o + cv::Point(12, 14), 8, kOutline, 1, cv::LINE_AA);
            cv::line(img, o + cv::Point(12, 6), o + cv::Point(13, 2), {30, 60, 100}, 2, cv::LINE_AA);
            cv::ellipse(img, o + cv::Point(16, 4), {3, 2}, 20, 0, 360, {50, 170, 60}, cv::FILLED, cv::LINE_AA);
            break;
        case ItemKind::Arrow: arrows(img, o, {150, 150, 150}, {40, 40, 200}); break;
        case ItemKind::SilverArrow: arrows(img, o, {235, 235, 235}, {200, 120, 40}); break;
        case ItemKind::IronOre:
            polygon(img, o, {{3, 14}, {7, 5}, {16, 3}, {21, 10}, {19, 20}, {8, 21}}, {112, 110, 104});
            for (cv::Point p : {cv::Point(9, 10), cv::Point(14, 14), cv::Point(12, 7), cv::Point(8, 16)})
                cv::circle(img, o + p, 1, {50, 48, 46}, cv::FILLED);
            break;
        case ItemKind::Gemstone:
            polygon(img, o, {{12, 2}, {21, 10}, {12, 22}, {3, 10}}, {220, 110, 50});
            cv::line(img, o + cv::Point(3, 10), o + cv::Point(21, 10), {250, 200, 150}, 1, cv::LINE_AA);
            cv::line(img, o + cv::Point(12, 2), o + cv::Point(12, 22), {140, 60, 20}, 1, cv::LINE_AA);
            break;
        case ItemKind::Card:
            cv::rectangle(img, o + cv::Point(5, 2), o + cv::Point(19, 21), {200, 226, 236}, cv::FILLED);
            cv::rectangle(img, o + cv::Point(5, 2), o + cv::Point(19, 21), kOutline, 1);
            cv::circle(img, o + cv::Point(12, 11), 5, {180, 130, 240}, cv::FILLED, cv::LINE_AA);
            cv::line(img, o + cv::Point(8, 18), o + cv::Point(16, 18), {90, 90, 90}, 1);
            break;
        case ItemKind::Jellopy:
            cv::circle(img, o + cv::Point(12, 13), 7, {70, 170, 240}, cv::FILLED, cv::LINE_AA);
            cv::circle(img, o + cv::Point(12, 13), 7, kOutline, 1, cv::LINE_AA);
            cv::circle(img, o + cv::Point(10, 10), 2, {220, 240, 255}, cv::FILLED, cv::LINE_AA);
            break;
        case ItemKind::Feather:
            cv::ellipse(img, o + cv::Point(12, 12), {10, 4}, -60, 0, 360, {150, 206, 236}, cv::FILLED, cv::LINE_AA);
            cv::ellipse(img, o + cv::Point(12, 12), {10, 4}, -60, 0, 360, kOutline, 1, cv::LINE_AA);
            cv::line(img, o + cv::Point(7, 21), o + cv::Point(17, 3), {70, 70, 80}, 1, cv::LINE_AA);
            break;
    }
}

void tab_icon(cv::Mat& img, cv::Point centre, int tab, bool selected) {
    cv::Mat pic = tab_picture(tab);
    cv::Mat mask;
    cv::cvtColor(pic, mask, cv::COLOR_BGR2GRAY);
    mask = mask > 0;
    if (!selected) {
        cv::Mat grey;
        cv::cvtColor(pic, grey, cv::COLOR_BGR2GRAY);
        grey = grey * 0.7 + 40;
        cv::cvtColor(grey, pic, cv::COLOR_GRAY2BGR);
    }
    pic.copyTo(img(cv::Rect(centre.x - 8, centre.y - 8, 16, 16)), mask);
}

void auto_attack_button(cv::Mat& img, const cv::Rect& plate, bool on) {
    // Lit, the plate is dark around a bright cyan disc; unlit, a pale plate holds a dull red one.
    fill(img, plate, on ? cv::Scalar(34, 30, 28) : cv::Scalar(196, 194, 192));
    outline(img, plate, {96, 86, 76});
    cv::Point c{plate.x + plate.width / 2, plate.y + plate.height / 2};
    cv::circle(img, c, 20, on ? cv::Scalar(16, 14, 12) : cv::Scalar(120, 118, 116), cv::FILLED, cv::LINE_AA);
    cv::circle(img, c, 18, on ? cv::Scalar(230, 200, 30) : cv::Scalar(40, 40, 170), cv::FILLED, cv::LINE_AA);
    if (on) {
        // two arrows chasing each other round the rim
        cv::ellipse(img, c, {12, 12}, 0, 200, 340, kWhite, 3, cv::LINE_AA);
        cv::ellipse(img, c, {12, 12}, 0, 20, 160, kWhite, 3, cv::LINE_AA);
        std::vector<cv::Point> head1{c + cv::Point(13, -9), c + cv::Point(7, -5), c + cv::Point(14, -1)};
        std::vector<cv::Point> head2{c + cv::Point(-13, 9), c + cv::Point(-7, 5), c + cv::Point(-14, 1)};
        cv::fillConvexPoly(img, head1, kWhite, cv::LINE_AA);
        cv::fillConvexPoly(img, head2, kWhite, cv::LINE_AA);
        text(img, "A", c + cv::Point(-5, 5), 0.45, kWhite, 2);
    } else {
        // a stop sign: a solid square in the middle
        cv::rectangle(img, c + cv::Point(-7, -7), c + cv::Point(7, 7), kWhite, cv::FILLED);
        cv::rectangle(img, c + cv::Point(-3, -3), c + cv::Point(3, 3), {30, 30, 120}, cv::FILLED);
    }
}

void chat_toggle(cv::Mat& img, const cv::Rect& r, bool open) {
    fill(img, r, {62, 54, 48});
    outline(img, r, {130, 118, 106});
    cv::Scalar ink{236, 236, 236};
    if (open) {
        for (int k = 0; k < 4; ++k)
            cv::rectangle(img, {r.x + 5, r.y + 5 + 4 * k}, {r.x + 18, r.y + 6 + 4 * k}, ink, cv::FILLED);
    } else {
        cv::line(img, {r.x + 6, r.y + 6}, {r.x + 17, r.y + 17}, ink, 2, cv::LINE_AA);
        cv::line(img, {r.x + 6, r.y + 17}, {r.x + 17, r.y + 6}, ink, 2, cv::LINE_AA);
    }
}

void scale_icon(cv::Mat& img, const cv::Rect& r) {
    cv::Scalar ink{64, 64, 70};
    cv::Point o = r.tl();
    cv::line(img, o + cv::Point(8, 2), o + cv::Point(8, 13), ink, 1);
    cv::line(img, o + cv::Point(2, 4), o + cv::Point(14, 4), ink, 1);
    cv::rectangle(img, o + cv::Point(5, 13), o + cv::Point(11, 14), ink, cv::FILLED);
    cv::ellipse(img, o + cv::Point(3, 8), {3, 2}, 0, 0, 180, ink, cv::FILLED);
    cv::ellipse(img, o + cv::Point(13, 8), {3, 2}, 0, 0, 180, ink, cv::FILLED);
    cv::line(img, o + cv::Point(2, 4), o + cv::Point(0, 8), ink, 1);
    cv::line(img, o + cv::Point(2, 4), o + cv::Point(6, 8), ink, 1);
    cv::line(img, o + cv::Point(14, 4), o + cv::Point(10, 8), ink, 1);
    cv::line(img, o + cv::Point(14, 4), o + cv::Point(15, 8), ink, 1);
}

void kafra_portrait(cv::Mat& img, const cv::Rect& r) {
    fill(img, r, {150, 190, 220});
    outline(img, r, {70, 110, 150});
    cv::Point face{r.x + r.width / 2, r.y + 34};
    cv::ellipse(img, face + cv::Point(0, 40), {22, 26}, 0, 180, 360, {70, 40, 140}, cv::FILLED, cv::LINE_AA);
    cv::rectangle(img, face + cv::Point(-9, 20), face + cv::Point(9, 40), {245, 245, 245}, cv::FILLED);
    cv::circle(img, face, 15, {150, 190, 235}, cv::FILLED, cv::LINE_AA);
    cv::ellipse(img, face + cv::Point(0, -4), {17, 14}, 0, 180, 360, {40, 50, 110}, cv::FILLED, cv::LINE_AA);
    cv::rectangle(img, face + cv::Point(-12, -17), face + cv::Point(12, -13), {250, 250, 250}, cv::FILLED);
    cv::circle(img, face + cv::Point(-5, 2), 2, {60, 40, 30}, cv::FILLED, cv::LINE_AA);
    cv::circle(img, face + cv::Point(5, 2), 2, {60, 40, 30}, cv::FILLED, cv::LINE_AA);
    cv::ellipse(img, face + cv::Point(0, 8), {4, 2}, 0, 0, 180, {60, 60, 170}, 1, cv::LINE_AA);
}

void cursor(cv::Mat& img, cv::Point tip) {
    std::vector<cv::Point> arrow{{0, 0}, {0, 16}, {4, 12}, {7, 18}, {9, 17}, {6, 11}, {11, 11}};
    for (cv::Point& p : arrow) p += tip;
    cv::fillPoly(img, std::vector<std::vector<cv::Point>>{arrow}, kWhite, cv::LINE_8);
    cv::polylines(img, std::vector<std::vector<cv::Point>>{arrow}, true, {10, 10, 10}, 1, cv::LINE_8);
}

}  // namespace sim::art
