// What the simulated game does when a key or a click asks for it: open and close its windows,
// toggle auto battle, move items between the inventory and the storage.
#pragma once

#include <string>

#include "sim/game_client_state.h"

namespace sim::actions {

void show_notice(ClientState& s, std::string message);
void dismiss_notice(ClientState& s);
void open_storage_select(ClientState& s);
void confirm_storage_select(ClientState& s);
// The storage window and the Kafra notice, in the order the state asks for.
void open_storage(ClientState& s);
void close_storage(ClientState& s);
void toggle_inventory(ClientState& s);
void toggle_auto_battle(ClientState& s);
void switch_tab(ClientState& s, int tab);
void use_hotbar_item(ClientState& s);
// Alt and a right click on an inventory cell while the storage is open.
void store_cell(ClientState& s, int cell);
// A storage item dropped on the inventory asks for a quantity.
void ask_quantity(ClientState& s, int storage_item);
void confirm_quantity(ClientState& s);
void close_quantity(ClientState& s);
void focus_chat(ClientState& s, bool focused);

}  // namespace sim::actions
