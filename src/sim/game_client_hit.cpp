// Which element of the simulated game client lies under a point.
#include "sim/game_client_layout.h"
#include "sim/game_client_reactions.h"

namespace sim::reactions {
namespace L = client_layout;
namespace {

bool in(const cv::Rect& r, os::Point p) { return r.contains(cv::Point(p.x, p.y)); }

std::optional<Spot> inventory_spot(os::Point p) {
    for (int t = 0; t < L::kTabs; ++t)
        if (in(L::inventory_tab(t), p)) return Spot{SpotKind::InventoryTab, t};
    if (!in(L::kInventory, p)) return std::nullopt;
    if (in(L::kInventoryCloseX, p)) return Spot{SpotKind::InventoryCloseX};
    if (in(L::kInventoryTitle, p)) return Spot{SpotKind::InventoryTitle};
    for (int i = 0; i < L::kGridCells; ++i)
        if (in(L::inventory_cell(i), p)) return Spot{SpotKind::InventoryCell, i};
    return Spot{SpotKind::InventoryBody};
}

std::optional<Spot> storage_spot(const ClientState& s, os::Point p) {
    if (!in(L::kStorage, p)) return std::nullopt;
    if (in(L::kStorageCloseX, p)) return Spot{SpotKind::StorageCloseX};
    if (in(L::kStorageTitle, p)) return Spot{SpotKind::StorageTitle};
    if (in(L::kStorageCloseButton, p)) return Spot{SpotKind::StorageCloseButton};
    for (int k = 0; k < L::kStorageVisibleRows; ++k) {
        int item = s.storage_scroll + k;
        if (in(L::storage_row(k), p) && item < static_cast<int>(s.storage.size()))
            return Spot{SpotKind::StorageRow, item};
    }
    return Spot{SpotKind::StorageBody};
}

// Parts are tested where they lie in the default layout, so the point is moved there first.
std::optional<Spot> window_spot(const ClientState& s, ClientWindow w, os::Point at) {
    const cv::Point q = s.placement.unplaced(w, {at.x, at.y});
    const os::Point p{q.x, q.y};
    switch (w) {
        case ClientWindow::Inventory: return inventory_spot(p);
        case ClientWindow::Storage: return storage_spot(s, p);
        case ClientWindow::KafraNotice:
            if (!in(L::kKafraNotice, p)) return std::nullopt;
            return Spot{in(L::kKafraNoticeClose, p) ? SpotKind::KafraClose : SpotKind::KafraBody};
        case ClientWindow::StorageSelect:
            if (!in(L::kStorageSelect, p)) return std::nullopt;
            for (int k = 0; k < 2; ++k)
                if (in(L::kSelectOption[k], p)) return Spot{SpotKind::SelectOption, k};
            if (in(L::kSelectOk, p)) return Spot{SpotKind::SelectOk};
            if (in(L::kSelectCancel, p)) return Spot{SpotKind::SelectCancel};
            return Spot{SpotKind::SelectBody};
        case ClientWindow::Quantity: {
            if (!in(L::kQuantity, p)) return std::nullopt;
            const bool boxed = s.quirks.quantity_look == QuantityLook::MessageBox;
            if (in(boxed ? L::kQuantityBoxOk : L::kQuantityOk, p)) return Spot{SpotKind::QuantityOk};
            if (in(boxed ? L::kQuantityBoxCancel : L::kQuantityCancel, p)) return Spot{SpotKind::QuantityCancel};
            return Spot{SpotKind::QuantityBody};
        }
    }
    return std::nullopt;
}

}  // namespace

Spot hit_test(const ClientState& s, os::Point p) {
    if (!s.notices.empty()) {
        const cv::Rect& box = s.placement.message_box;
        if (in(L::notice_ok(box), p)) return {SpotKind::NoticeOk};
        return {in(box, p) ? SpotKind::NoticeBody : SpotKind::Blocked};
    }
    for (auto w = s.windows.rbegin(); w != s.windows.rend(); ++w)
        if (auto spot = window_spot(s, *w, p)) return *spot;
    if (s.chat_open && in(L::kChatLogTitle, p)) return {SpotKind::ChatLogTitle};
    if (s.chat_open && in(L::kChatLog, p)) return {SpotKind::ChatLogBody};
    if (in(L::kChatToggle, p)) return {SpotKind::ChatToggle};
    if (in(L::kChatInput, p)) return {SpotKind::ChatInput};
    if (in(L::kAutoAttack, p) && !s.refusals.auto_battle_hidden) return {SpotKind::AutoAttack};
    if (in(L::kStatus, p) || in(L::kMinimap, p) || in(L::kHotbar, p)) return {SpotKind::Hud};
    return {SpotKind::Map};
}

}  // namespace sim::reactions
