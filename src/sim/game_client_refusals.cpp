// The scenario controls of what the game refuses or skips, and the test the keyboard asks.
#include "sim/game_client_refusals.h"

#include "sim/game_client.h"

namespace sim {

namespace reactions {

bool hotkey_ignored(ClientState& s, const std::string& hotkey) {
    auto left = s.refusals.ignored_hotkeys.find(hotkey);
    if (left == s.refusals.ignored_hotkeys.end()) return false;
    if (left->second == kIgnoredForGood) return true;
    if (--left->second == 0) s.refusals.ignored_hotkeys.erase(left);
    return true;
}

}  // namespace reactions

void GameClient::ignore_hotkey(const std::string& hotkey, int presses) {
    std::lock_guard g(lock_);
    if (presses == 0)
        state_.refusals.ignored_hotkeys.erase(hotkey);
    else
        state_.refusals.ignored_hotkeys[hotkey] = presses < 0 ? kIgnoredForGood : presses;
    ++changes_;
}

void GameClient::freeze_auto_battle(bool frozen) {
    std::lock_guard g(lock_);
    state_.refusals.auto_battle_frozen = frozen;
    ++changes_;
}

void GameClient::hide_auto_battle(bool hidden) {
    std::lock_guard g(lock_);
    state_.refusals.auto_battle_hidden = hidden;
    ++changes_;
}

void GameClient::open_storage_without_select(bool direct) {
    std::lock_guard g(lock_);
    state_.refusals.storage_without_select = direct;
    ++changes_;
}

void GameClient::keep_notices(bool stay) {
    std::lock_guard g(lock_);
    state_.refusals.notices_stay = stay;
    ++changes_;
}

}  // namespace sim
