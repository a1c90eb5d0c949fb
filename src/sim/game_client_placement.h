// Where the simulated client's in-game windows and its game message box stand. Every part of a
// window is laid out once, at the default layout's coordinates; a placed window moves all of them
// by one offset, so its drawing, its hit-testing and the points tests click follow from here.
#pragma once

#include <array>

#include <opencv2/core.hpp>

#include "sim/game_client_layout.h"

namespace sim {

// The in-game windows that open and close; game message boxes are kept apart.
enum class ClientWindow { StorageSelect, Storage, KafraNotice, Inventory, Quantity };
inline constexpr int kClientWindows = 5;

struct Placement {
    // Top-left corners, in ClientWindow order; the default layout unless moved.
    std::array<cv::Point, kClientWindows> corners = default_corners();
    // Every game message box stands here, header and OK button included.
    cv::Rect message_box = client_layout::kNotice;

    // The window's rectangle in the default layout.
    static cv::Rect default_window(ClientWindow w);
    static std::array<cv::Point, kClientWindows> default_corners();

    void place(ClientWindow w, cv::Point top_left) { corners[static_cast<int>(w)] = top_left; }
    cv::Point offset(ClientWindow w) const { return corners[static_cast<int>(w)] - default_window(w).tl(); }
    cv::Rect window(ClientWindow w) const { return of(w, default_window(w)); }
    // A part of the window, given where it lies in the default layout, where it lies now.
    cv::Rect of(ClientWindow w, const cv::Rect& part) const { return part + offset(w); }
    cv::Point of(ClientWindow w, cv::Point point) const { return point + offset(w); }
    // A point as the window would see it in the default layout.
    cv::Point unplaced(ClientWindow w, cv::Point point) const { return point - offset(w); }
};

}  // namespace sim
