// The scenario controls of the quirks and of windows closed by the game itself, and the test the
// tab click asks.
#include "sim/game_client_quirks.h"

#include <algorithm>

#include "sim/game_client.h"
#include "sim/game_client_actions.h"

namespace sim {
namespace {

void close_window(ClientState& s, ClientWindow w) {
    switch (w) {
        case ClientWindow::Storage: actions::close_storage(s); break;
        case ClientWindow::Quantity: actions::close_quantity(s); break;
        default: s.close(w); break;
    }
}

}  // namespace

namespace reactions {

bool tab_click_switches(ClientState& s, int tab) {
    if (s.quirks.tab_clicks_to_swallow > 0) {
        --s.quirks.tab_clicks_to_swallow;
        return false;
    }
    return !s.quirks.stuck_tabs.contains(tab);
}

}  // namespace reactions

void GameClient::close_at(double monotonic, ClientWindow window) {
    std::lock_guard g(lock_);
    at(monotonic, [window](ClientState& s) { close_window(s, window); });
}

void GameClient::close_after(GameAction action, ClientWindow window, int occurrence) {
    std::lock_guard g(lock_);
    after(action, occurrence, [window](ClientState& s) { close_window(s, window); });
}

void GameClient::set_tab_icons_colourless(bool colourless) {
    std::lock_guard g(lock_);
    state_.quirks.colourless_tabs = colourless;
    ++changes_;
}

void GameClient::refuse_tab(int tab) {
    std::lock_guard g(lock_);
    state_.quirks.stuck_tabs.insert(tab);
    ++changes_;
}

void GameClient::swallow_tab_clicks(int count) {
    std::lock_guard g(lock_);
    state_.quirks.tab_clicks_to_swallow = std::max(0, count);
    ++changes_;
}

void GameClient::hide_weight_digits(bool hidden) {
    std::lock_guard g(lock_);
    state_.quirks.weight_digits_hidden = hidden;
    ++changes_;
}

void GameClient::refuse_withdrawal(ItemKind kind) {
    std::lock_guard g(lock_);
    state_.quirks.refused_withdrawals.insert(kind);
    ++changes_;
}

void GameClient::set_quantity_look(QuantityLook look) {
    std::lock_guard g(lock_);
    state_.quirks.quantity_look = look;
    ++changes_;
}

}  // namespace sim
