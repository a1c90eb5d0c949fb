// The eight screen states the client's tests look at, the elements each shows, and where each
// element's template lies with the windows placed as they are.
#pragma once

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "sim/game_client_layout.h"
#include "sim/game_client_state.h"

namespace test_support {

struct ScreenState {
    std::string name;
    sim::GameClientSetup setup;
    std::string notice;              // a game message box, when not empty
    std::vector<std::string> shown;  // the elements it shows (the storage potion left out)

    bool shows(const std::string& element) const { return std::find(shown.begin(), shown.end(), element) != shown.end(); }
};

inline void PrintTo(const ScreenState& s, std::ostream* out) { *out << s.name; }

inline std::vector<ScreenState> screen_states() {
    using W = sim::ClientWindow;
    const auto setup_of = [](std::vector<W> windows, bool chat_open = false, bool focused = false, bool auto_on = true) {
        sim::GameClientSetup s;
        s.open_windows = std::move(windows);
        s.chat_open = chat_open;
        s.chat_focused = focused;
        s.auto_battle = auto_on;
        return s;
    };
    const auto with_hud = [](std::vector<std::string> shown) {
        for (const char* hud : {"chat_closed", "chat_input", "auto_attack_on"}) shown.emplace_back(hud);
        return shown;
    };
    return {
        {"plain", setup_of({}), "", with_hud({})},
        {"chat open", setup_of({}, true), "", {"chat_open", "chat_log", "chat_input", "auto_attack_on"}},
        {"chat focused", setup_of({}, true, true), "", {"chat_open", "chat_log", "chat_focused", "auto_attack_on"}},
        {"auto battle off", setup_of({}, false, false, false), "", {"chat_closed", "chat_input", "auto_attack_off"}},
        {"storage selection", setup_of({W::StorageSelect}), "", with_hud({"storage_select"})},
        {"storage with notice", setup_of({W::Inventory, W::Storage, W::KafraNotice}, true), "",
         {"inventory", "kafra_storage", "kafra_notice", "kafra_notice_close", "chat_open", "chat_log", "chat_input",
          "auto_attack_on"}},
        {"quantity", setup_of({W::Inventory, W::Storage, W::Quantity}), "",
         with_hud({"inventory", "kafra_storage", "quantity_confirm", "kafra_notice_close"})},
        {"game notice", setup_of({}), "The connection to the server is unstable.",
         with_hud({"game_notice", "game_notice_confirm"})},
    };
}

// Where an element's template lies; the Kafra close button's art also serves the storage's.
inline std::vector<cv::Rect> element_boxes(const std::string& element, const sim::Placement& at) {
    namespace L = sim::client_layout;
    using W = sim::ClientWindow;
    const auto grown = [](const cv::Rect& r, int by) { return cv::Rect(r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by); };
    if (element == "storage_select") return {at.window(W::StorageSelect)};
    if (element == "kafra_notice") return {at.window(W::KafraNotice)};
    if (element == "game_notice") return {L::notice_header(at.message_box)};
    if (element == "game_notice_confirm") return {grown(grown(L::notice_ok(at.message_box), -1), 2)};
    if (element == "kafra_notice_close")
        return {at.of(W::KafraNotice, L::kKafraNoticeClose), at.of(W::Storage, L::kStorageCloseButton)};
    if (element == "kafra_storage") return {at.of(W::Storage, L::kStorageTitleTemplate)};
    if (element == "storage_potion") return {at.of(W::Storage, L::storage_picture(1))};
    if (element == "quantity_confirm") return {at.of(W::Quantity, L::kQuantityButtonsTemplate)};
    if (element == "inventory") return {at.of(W::Inventory, L::kInventoryTitleTemplate)};
    if (element == "chat_open" || element == "chat_closed") return {L::kChatToggle};
    if (element == "chat_log") return {L::kChatLogTemplate};
    if (element == "chat_focused" || element == "chat_input") return {L::kChatInputTemplate};
    return {L::kAutoAttack};
}

}  // namespace test_support
