// Opening, closing and starting the simulated game client's state.
#include "sim/game_client_state.h"

#include <algorithm>

namespace sim {

bool ClientState::is_open(ClientWindow w) const {
    return std::find(windows.begin(), windows.end(), w) != windows.end();
}

void ClientState::open(ClientWindow w) {
    close(w);
    windows.push_back(w);
}

void ClientState::close(ClientWindow w) {
    windows.erase(std::remove(windows.begin(), windows.end(), w), windows.end());
}

ClientState initial_state(const GameClientSetup& setup) {
    ClientState s;
    s.chat_open = setup.chat_open;
    s.chat_focused = setup.chat_focused;
    s.chat_lines = {"Welcome to Vostrani : Zero Global!", "[Guild] Mira: storage run at 9?",
                    "[Party] Tok: sure", "You got 12 Jellopy.", "[Public] Ann: selling cards, pm me"};
    s.auto_battle = setup.auto_battle;
    for (ClientWindow w : setup.open_windows) s.open(w);
    if (s.is_open(ClientWindow::Quantity)) s.quantity_item = ItemKind::WhitePotion;
    s.inventory_tab = std::clamp(setup.inventory_tab, 0, 3);
    s.inventory = setup.inventory;
    s.storage = setup.storage;
    s.weight = setup.weight;
    s.weight_max = setup.weight_max;
    s.keyboard_layout = setup.keyboard_layout;
    s.storage_over_notice = setup.storage_over_notice;
    s.placement = setup.placement;
    return s;
}

}  // namespace sim
