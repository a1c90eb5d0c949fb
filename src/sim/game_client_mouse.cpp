// The simulated game client's mouse: a press raises what it lands on, a release on the same
// button clicks it, a held storage row is dragged, and Alt with a right click stores a cell.
#include <algorithm>
#include <cstdlib>

#include "sim/game_client_actions.h"
#include "sim/game_client_layout.h"
#include "sim/game_client_reactions.h"
#include "sim/game_client_stuck_close.h"

namespace sim::reactions {
namespace {

std::optional<ClientWindow> window_of(SpotKind k) {
    switch (k) {
        case SpotKind::SelectOption: case SpotKind::SelectOk: case SpotKind::SelectCancel: case SpotKind::SelectBody:
            return ClientWindow::StorageSelect;
        case SpotKind::StorageTitle: case SpotKind::StorageCloseX: case SpotKind::StorageCloseButton:
        case SpotKind::StorageRow: case SpotKind::StorageBody:
            return ClientWindow::Storage;
        case SpotKind::KafraBody: case SpotKind::KafraClose:
            return ClientWindow::KafraNotice;
        case SpotKind::InventoryTitle: case SpotKind::InventoryCloseX: case SpotKind::InventoryTab:
        case SpotKind::InventoryCell: case SpotKind::InventoryBody:
            return ClientWindow::Inventory;
        case SpotKind::QuantityOk: case SpotKind::QuantityCancel: case SpotKind::QuantityBody:
            return ClientWindow::Quantity;
        default:
            return std::nullopt;
    }
}

void press(ClientState& s, const Spot& spot, os::Point at, double time) {
    s.press = Press{spot, at, time};
    if (auto w = window_of(spot.kind)) {
        s.open(*w);  // raises it
        actions::focus_chat(s, false);
    }
    switch (spot.kind) {
        case SpotKind::StorageRow:
            s.press->storage_row = spot.index;
            s.press->scroll_at_press = s.storage_scroll;
            break;
        case SpotKind::ChatInput: actions::focus_chat(s, true); break;
        case SpotKind::ChatLogTitle: case SpotKind::ChatLogBody: actions::focus_chat(s, false); break;
        case SpotKind::Map:
            ++s.map_clicks;  // the character walks there
            actions::focus_chat(s, false);
            break;
        default: break;
    }
}

void click(ClientState& s, const Spot& spot) {
    if (close_click_ignored(s, spot.kind)) return;
    switch (spot.kind) {
        case SpotKind::NoticeOk: actions::dismiss_notice(s); break;
        case SpotKind::SelectOption: s.select_option = spot.index; break;
        case SpotKind::SelectOk: actions::confirm_storage_select(s); break;
        case SpotKind::SelectCancel:
            s.close(ClientWindow::StorageSelect);
            s.select_option = -1;
            break;
        case SpotKind::StorageCloseX: case SpotKind::StorageCloseButton: actions::close_storage(s); break;
        case SpotKind::KafraClose: s.close(ClientWindow::KafraNotice); break;
        case SpotKind::InventoryCloseX: s.close(ClientWindow::Inventory); break;
        case SpotKind::InventoryTab: actions::switch_tab(s, spot.index); break;
        case SpotKind::QuantityOk: actions::confirm_quantity(s); break;
        case SpotKind::QuantityCancel: actions::close_quantity(s); break;
        case SpotKind::ChatToggle: s.chat_open = !s.chat_open; break;
        case SpotKind::AutoAttack: actions::toggle_auto_battle(s); break;
        default: break;
    }
}

void release(ClientState& s, const Spot& spot) {
    if (!s.press) return;
    Press p = *s.press;
    s.press.reset();
    if (p.picked) {
        if (window_of(spot.kind) != ClientWindow::Inventory) return;
        s.pending_actions.push_back(GameAction::ItemDropped);
        actions::ask_quantity(s, p.storage_row);
        return;
    }
    if (!p.scrolling && spot == p.spot) click(s, spot);
}

void move(ClientState& s, os::Point at, double time) {
    if (!s.press || s.press->storage_row < 0) return;
    Press& p = *s.press;
    if (!p.picked && !p.scrolling && (std::abs(at.x - p.at.x) > 3 || std::abs(at.y - p.at.y) > 3)) {
        if (time - p.time >= kPickUpHold)
            p.picked = true;
        else
            p.scrolling = true;
    }
    if (p.scrolling) {
        int most = std::max(0, static_cast<int>(s.storage.size()) - client_layout::kStorageVisibleRows);
        s.storage_scroll = std::clamp(p.scroll_at_press - (at.y - p.at.y) / client_layout::kStorageRowHeight, 0, most);
    }
}

}  // namespace

void mouse(ClientState& s, const MouseEvent& e, double time) {
    s.cursor = e.client;
    if (e.button == MouseButton::None) return move(s, e.client, time);
    Spot spot = hit_test(s, e.client);
    if (e.button == MouseButton::Left) {
        if (e.down)
            press(s, spot, e.client, time);
        else
            release(s, spot);
        return;
    }
    if (e.down && spot.kind == SpotKind::InventoryCell && s.alt) actions::store_cell(s, spot.index);
}

}  // namespace sim::reactions
