// What a scenario makes the simulated game do otherwise than it should: tab clicks that do not
// switch, tab icons without colour, a weight read-out without digits, withdrawals refused without a
// word, and the quantity dialog drawn in the look of a game message box.
#pragma once

#include <set>

#include "sim/game_client_items.h"

namespace sim {

struct ClientState;

enum class QuantityLook {
    Game,        // a parchment dialog under a coloured bar, brown buttons
    MessageBox,  // a white surface, grey buttons at its lower right, as a game message box
};

struct Quirks {
    bool colourless_tabs = false;             // the selected tab's icon is as grey as the others
    std::set<int> stuck_tabs;                 // tabs that stay unselected when clicked
    int tab_clicks_to_swallow = 0;            // the next tab clicks do nothing
    bool weight_digits_hidden = false;        // the read-out shows no digits; the weight still changes
    std::set<ItemKind> refused_withdrawals;   // the quantity dialog closes and nothing moves
    QuantityLook quantity_look = QuantityLook::Game;
};

namespace reactions {
// Whether a click on `tab` switches to it; a swallowed click is used up here.
bool tab_click_switches(ClientState& s, int tab);
}  // namespace reactions

}  // namespace sim
