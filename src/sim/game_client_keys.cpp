// The simulated game client's keyboard: a game message box takes only Enter, the quantity
// dialog takes digits, a focused chat takes text, and otherwise the game's hotkeys act.
#include <optional>
#include <string>

#include "os/input.h"
#include "sim/game_client_actions.h"
#include "sim/game_client_reactions.h"

namespace sim::reactions {
namespace {

constexpr unsigned kSpace = 0x20;
constexpr unsigned kNumpad0 = 0x60;
constexpr unsigned kNumpad9 = 0x69;

bool is_digit_key(unsigned vk) { return vk >= '0' && vk <= '9'; }
bool is_letter_key(unsigned vk) { return vk >= 'A' && vk <= 'Z'; }
bool is_numpad_digit(unsigned vk) { return vk >= kNumpad0 && vk <= kNumpad9; }
bool us_layout(const ClientState& s) { return (s.keyboard_layout & 0xFFFF) == 0x0409; }

std::string utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

void pop_utf8(std::string& s) {
    while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80) s.pop_back();
    if (!s.empty()) s.pop_back();
}

// The text a key types, if any.
std::optional<std::string> typed_text(const ClientState& s, const KeyEvent& e) {
    if (e.character) return utf8(e.character);
    if (is_letter_key(e.vk)) return std::string(1, static_cast<char>(s.shift ? e.vk : e.vk - 'A' + 'a'));
    if (is_digit_key(e.vk)) return std::string(1, static_cast<char>(e.vk));
    if (is_numpad_digit(e.vk)) return std::string(1, static_cast<char>('0' + e.vk - kNumpad0));
    if (e.vk == kSpace) return std::string(" ");
    return std::nullopt;
}

void quantity_key(ClientState& s, const KeyEvent& e) {
    if (e.vk == os::VK_RETURN) return actions::confirm_quantity(s);
    if (e.vk == os::VK_ESCAPE) return actions::close_quantity(s);
    if (e.vk == os::VK_BACK) {
        if (!s.quantity_text.empty()) s.quantity_text.pop_back();
        return;
    }
    // Digits of the main row come out as other characters under another layout or with Shift.
    std::optional<char> digit;
    if (is_numpad_digit(e.vk)) digit = static_cast<char>('0' + e.vk - kNumpad0);
    if (is_digit_key(e.vk) && us_layout(s) && !s.shift) digit = static_cast<char>(e.vk);
    if (digit && s.quantity_text.size() < 6) s.quantity_text += *digit;
}

void chat_key(ClientState& s, const KeyEvent& e) {
    if (e.vk == os::VK_RETURN) {
        if (!s.chat_input.empty()) s.chat_lines.push_back("[Public] Vostra: " + s.chat_input);
        s.chat_input.clear();
        return actions::focus_chat(s, false);
    }
    if (e.vk == os::VK_ESCAPE) return actions::focus_chat(s, false);
    if (e.vk == os::VK_BACK) return pop_utf8(s.chat_input);
    if (auto text = typed_text(s, e)) {
        s.chat_input += *text;
        s.chat_typed += *text;
    }
}

void game_key(ClientState& s, const KeyEvent& e, bool alt) {
    if (e.vk == os::VK_RETURN) return actions::focus_chat(s, true);
    if (!is_letter_key(e.vk) && !is_digit_key(e.vk)) return;
    char key = static_cast<char>(is_letter_key(e.vk) ? e.vk - 'A' + 'a' : e.vk);
    if (s.ctrl) {
        s.game_keys.push_back(std::string("ctrl+") + key);
        if (hotkey_ignored(s, s.game_keys.back())) return;
        if (key == '8') actions::open_storage_select(s);
        if (key == '7') actions::use_hotbar_item(s);
    } else if (alt) {
        s.game_keys.push_back(std::string("alt+") + key);
        if (hotkey_ignored(s, s.game_keys.back())) return;
        if (key == 'e') actions::toggle_inventory(s);
        if (key == 'k') actions::toggle_auto_battle(s);
    }
}

}  // namespace

void key(ClientState& s, const KeyEvent& e) {
    switch (e.vk) {
        case os::VK_CONTROL: s.ctrl = e.down; return;
        case os::VK_MENU: s.alt = e.down; return;
        case os::VK_SHIFT: s.shift = e.down; return;
        default: break;
    }
    if (!e.down) return;
    if (!s.notices.empty()) {
        if (e.vk == os::VK_RETURN && !e.repeat) actions::dismiss_notice(s);
        return;
    }
    if (s.is_open(ClientWindow::Quantity)) return quantity_key(s, e);
    if (s.chat_focused) return chat_key(s, e);
    if (!e.repeat) game_key(s, e, e.alt_held || s.alt);
}

void language_request(ClientState& s, os::Handle layout) { s.keyboard_layout = layout; }

}  // namespace sim::reactions
