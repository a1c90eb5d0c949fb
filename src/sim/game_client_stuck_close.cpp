// Close buttons that ignore clicks: the scenario control and the test the mouse asks.
#include "sim/game_client_stuck_close.h"

#include "sim/game_client.h"

namespace sim {
namespace reactions {
namespace {

std::optional<ClientWindow> closed_by(SpotKind kind) {
    switch (kind) {
        case SpotKind::StorageCloseX: case SpotKind::StorageCloseButton: return ClientWindow::Storage;
        case SpotKind::InventoryCloseX: return ClientWindow::Inventory;
        case SpotKind::KafraClose: return ClientWindow::KafraNotice;
        case SpotKind::SelectCancel: return ClientWindow::StorageSelect;
        case SpotKind::QuantityOk: case SpotKind::QuantityCancel: return ClientWindow::Quantity;
        default: return std::nullopt;
    }
}

}  // namespace

bool close_click_ignored(const ClientState& s, SpotKind kind) {
    const auto window = closed_by(kind);
    return window && s.stuck_close.count(*window) > 0;
}

}  // namespace reactions

void GameClient::set_close_ignores_clicks(ClientWindow window, bool ignores) {
    std::lock_guard g(lock_);
    if (ignores)
        state_.stuck_close.insert(window);
    else
        state_.stuck_close.erase(window);
    ++changes_;
}

}  // namespace sim
