// The default layout's window rectangles, the corners a fresh placement starts from.
#include "sim/game_client_placement.h"

namespace sim {

namespace L = client_layout;

cv::Rect Placement::default_window(ClientWindow w) {
    switch (w) {
        case ClientWindow::StorageSelect: return L::kStorageSelect;
        case ClientWindow::Storage: return L::kStorage;
        case ClientWindow::KafraNotice: return L::kKafraNotice;
        case ClientWindow::Inventory: return L::kInventory;
        case ClientWindow::Quantity: return L::kQuantity;
    }
    return {};
}

std::array<cv::Point, kClientWindows> Placement::default_corners() {
    std::array<cv::Point, kClientWindows> corners;
    for (int w = 0; w < kClientWindows; ++w) corners[w] = default_window(static_cast<ClientWindow>(w)).tl();
    return corners;
}

}  // namespace sim
