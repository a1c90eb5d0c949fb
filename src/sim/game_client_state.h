// The simulated game client's state: what it shows, what it holds, and what it has done.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "os/types.h"
#include "sim/game_client_items.h"
#include "sim/game_client_look.h"
#include "sim/game_client_placement.h"
#include "sim/game_client_quirks.h"
#include "sim/game_client_refusals.h"

namespace sim {

// Things the game does that a scenario can attach a message box to.
enum class GameAction {
    StorageOpened,
    InventoryOpened,
    AutoBattleToggled,
    TabSwitched,
    ItemStored,
    ItemWithdrawn,
    HotbarUsed,
    ItemDropped,  // a storage row dropped on the inventory, before the quantity dialog is answered
};

inline constexpr os::Handle kLayoutUs = 0x04090409;
inline constexpr os::Handle kLayoutThai = 0x041E041E;

// How a client starts.
struct GameClientSetup {
    double lag = 0;                     // seconds between an input and the game's reaction to it
    bool chat_open = false;
    bool chat_focused = false;
    bool auto_battle = true;
    std::vector<ClientWindow> open_windows;  // left open from before, bottom first
    bool storage_over_notice = false;   // the storage window opens in front of the Kafra notice
    int inventory_tab = 0;
    std::array<std::vector<ItemStack>, 4> inventory{{
        {{ItemKind::RedPotion, 120}, {ItemKind::OrangePotion, 45}, {ItemKind::Apple, 30}, {ItemKind::GreenHerb, 12}},
        {{ItemKind::Arrow, 500}, {ItemKind::SilverArrow, 200}},
        {{ItemKind::IronOre, 25}, {ItemKind::Jellopy, 140}, {ItemKind::Feather, 60}, {ItemKind::Card, 1}},
        {},
    }};
    std::vector<ItemStack> storage{
        {ItemKind::WhitePotion, 300}, {ItemKind::RedPotion, 900}, {ItemKind::YellowPotion, 150},
        {ItemKind::BluePotion, 40},   {ItemKind::IronOre, 200},   {ItemKind::Gemstone, 12},
    };
    int weight = 10355;
    int weight_max = 24300;
    // An elevated game: input through the system queue from a sender without administrator
    // rights is dropped.
    bool ignores_injected_input = false;
    os::Handle keyboard_layout = kLayoutUs;
    Placement placement;                  // where the windows stand; the default layout unless moved
    Look look;                            // how its pictures come out; clean unless changed
};

// What lies under a point of the client area, as the game sees it.
enum class SpotKind {
    Map, Hud, Blocked,  // Blocked: outside a game message box while it waits for its confirmation
    NoticeOk, NoticeBody,
    SelectOption, SelectOk, SelectCancel, SelectBody,
    StorageTitle, StorageCloseX, StorageCloseButton, StorageRow, StorageBody,
    KafraBody, KafraClose,
    InventoryTitle, InventoryCloseX, InventoryTab, InventoryCell, InventoryBody,
    QuantityOk, QuantityCancel, QuantityBody,
    ChatToggle, ChatInput, ChatLogTitle, ChatLogBody, AutoAttack,
};

struct Spot {
    SpotKind kind = SpotKind::Map;
    int index = -1;  // the option, storage item, tab or cell
    friend bool operator==(const Spot&, const Spot&) = default;
};

// A left press that has not been released yet.
struct Press {
    Spot spot;
    os::Point at;
    double time = 0;
    int storage_row = -1;       // the storage item pressed on, -1 for none
    int scroll_at_press = 0;
    bool picked = false;        // the row's item hangs on the cursor
    bool scrolling = false;     // moved too early: the list scrolls instead
};

struct ClientState {
    // chat
    bool chat_open = false;
    bool chat_focused = false;
    std::string chat_input;
    std::string chat_typed;               // every character typed into the chat
    std::deque<std::string> chat_lines;
    // the game
    bool auto_battle = true;
    std::vector<ClientWindow> windows;    // open windows, bottom first
    int select_option = -1;               // storage-selection dialog: 0 or 1 chosen, -1 none
    int inventory_tab = 0;
    std::array<std::vector<ItemStack>, 4> inventory;
    std::vector<ItemStack> storage;
    int storage_scroll = 0;
    std::optional<ItemKind> quantity_item;  // the quantity dialog's item
    std::string quantity_text;
    std::deque<std::string> notices;      // game message boxes, the front one shown
    int weight = 0;
    int weight_max = 0;
    bool storage_over_notice = false;     // the storage window opens in front of the Kafra notice
    std::set<ClientWindow> stuck_close;   // windows whose close buttons ignore clicks
    Quirks quirks;
    Placement placement;
    // input
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
    os::Handle keyboard_layout = kLayoutUs;
    os::Point cursor{-1, -1};
    std::optional<Press> press;
    // what happened
    std::vector<ItemStack> stored;
    std::vector<ItemStack> withdrawn;
    std::vector<std::string> game_keys;   // hotkeys that reached the game, such as "alt+e"
    int hotbar_presses = 0;
    int map_clicks = 0;
    int notices_shown = 0;
    std::vector<GameAction> pending_actions;  // done since the owner last looked
    // what a scenario makes the game refuse or skip
    Refusals refusals;

    bool is_open(ClientWindow w) const;
    void open(ClientWindow w);            // opens on top, or raises an open one
    void close(ClientWindow w);
};

ClientState initial_state(const GameClientSetup& setup);

}  // namespace sim
