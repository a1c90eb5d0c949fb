// The simulated game's own actions on its state.
#include "sim/game_client_actions.h"

#include <algorithm>
#include <cstdlib>

#include "sim/game_client_layout.h"

namespace sim::actions {
namespace {

void add_stack(std::vector<ItemStack>& list, ItemStack stack) {
    auto same = std::find_if(list.begin(), list.end(), [&](const ItemStack& s) { return s.kind == stack.kind; });
    if (same != list.end())
        same->count += stack.count;
    else
        list.push_back(stack);
}

void clamp_scroll(ClientState& s) {
    int most = std::max(0, static_cast<int>(s.storage.size()) - client_layout::kStorageVisibleRows);
    s.storage_scroll = std::clamp(s.storage_scroll, 0, most);
}

}  // namespace

void show_notice(ClientState& s, std::string message) {
    s.notices.push_back(std::move(message));
    ++s.notices_shown;
}

void dismiss_notice(ClientState& s) {
    if (!s.notices.empty() && !s.refusals.notices_stay) s.notices.pop_front();
}

void open_storage_select(ClientState& s) {
    if (s.is_open(ClientWindow::StorageSelect) || s.is_open(ClientWindow::Storage)) return;
    if (s.refusals.storage_without_select) return open_storage(s);
    s.select_option = -1;
    s.open(ClientWindow::StorageSelect);
}

void confirm_storage_select(ClientState& s) {
    if (s.select_option != 0) return;  // only the first storage is rented
    s.close(ClientWindow::StorageSelect);
    s.select_option = -1;
    open_storage(s);
}

void open_storage(ClientState& s) {
    s.storage_scroll = 0;
    if (s.storage_over_notice) {
        s.open(ClientWindow::KafraNotice);
        s.open(ClientWindow::Storage);
    } else {
        s.open(ClientWindow::Storage);
        s.open(ClientWindow::KafraNotice);
    }
    s.pending_actions.push_back(GameAction::StorageOpened);
}

void close_storage(ClientState& s) {
    s.close(ClientWindow::Storage);
    close_quantity(s);
}

void toggle_inventory(ClientState& s) {
    if (s.is_open(ClientWindow::Inventory)) {
        s.close(ClientWindow::Inventory);
        return;
    }
    s.open(ClientWindow::Inventory);
    s.pending_actions.push_back(GameAction::InventoryOpened);
}

void toggle_auto_battle(ClientState& s) {
    if (s.refusals.auto_battle_frozen) return;
    s.auto_battle = !s.auto_battle;
    s.pending_actions.push_back(GameAction::AutoBattleToggled);
}

void switch_tab(ClientState& s, int tab) {
    if (!reactions::tab_click_switches(s, tab) || tab == s.inventory_tab) return;
    s.inventory_tab = tab;
    s.pending_actions.push_back(GameAction::TabSwitched);
}

void use_hotbar_item(ClientState& s) {
    ++s.hotbar_presses;
    s.pending_actions.push_back(GameAction::HotbarUsed);
}

void store_cell(ClientState& s, int cell) {
    auto& items = s.inventory[s.inventory_tab];
    if (!s.is_open(ClientWindow::Storage) || cell < 0 || cell >= static_cast<int>(items.size())) return;
    ItemStack stack = items[cell];
    if (stack.equipped) {
        show_notice(s, "Unequip the arrows before you store them.");
        return;
    }
    items.erase(items.begin() + cell);
    add_stack(s.storage, stack);
    s.weight = std::max(0, s.weight - stack.count * item_weight(stack.kind));
    s.stored.push_back(stack);
    s.pending_actions.push_back(GameAction::ItemStored);
}

void ask_quantity(ClientState& s, int storage_item) {
    if (s.is_open(ClientWindow::Quantity) || storage_item < 0 || storage_item >= static_cast<int>(s.storage.size()))
        return;
    s.quantity_item = s.storage[storage_item].kind;
    s.quantity_text.assign(1, '1');
    s.open(ClientWindow::Quantity);
}

void confirm_quantity(ClientState& s) {
    std::optional<ItemKind> kind = s.quantity_item;
    int amount = s.quantity_text.empty() ? 0 : std::atoi(s.quantity_text.c_str());
    close_quantity(s);
    if (!kind || amount <= 0 || s.quirks.refused_withdrawals.contains(*kind)) return;
    auto row = std::find_if(s.storage.begin(), s.storage.end(), [&](const ItemStack& i) { return i.kind == *kind; });
    if (row == s.storage.end()) return;
    int take = std::min(amount, row->count);
    int added = take * item_weight(*kind);
    if (s.weight + added > s.weight_max) {
        show_notice(s, "You cannot carry any more items.");
        return;
    }
    row->count -= take;
    if (row->count == 0) s.storage.erase(row);
    clamp_scroll(s);
    add_stack(s.inventory[inventory_tab_of(*kind)], {*kind, take});
    s.weight += added;
    s.withdrawn.push_back({*kind, take});
    s.pending_actions.push_back(GameAction::ItemWithdrawn);
}

void close_quantity(ClientState& s) {
    s.close(ClientWindow::Quantity);
    s.quantity_item.reset();
    s.quantity_text.clear();
}

void focus_chat(ClientState& s, bool focused) { s.chat_focused = focused; }

}  // namespace sim::actions
