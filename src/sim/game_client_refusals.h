// What a scenario makes the game refuse or skip around a storage visit: hotkeys ignored for their
// first presses or for good, an auto battle that no key or click toggles, its button not shown,
// the storage hotkey opening the storage at once, without the selection dialog, and message boxes
// that no confirmation takes away.
#pragma once

#include <map>
#include <string>

namespace sim {

struct ClientState;

// Presses of a hotkey still to ignore; this many means every press.
inline constexpr int kIgnoredForGood = -1;

struct Refusals {
    std::map<std::string, int> ignored_hotkeys;  // "ctrl+8", "alt+e", "alt+k" to presses left to ignore
    bool auto_battle_frozen = false;
    bool auto_battle_hidden = false;
    bool storage_without_select = false;         // the storage and the Kafra notice open at once
    bool notices_stay = false;                   // neither Enter nor a message box's button dismisses it
};

namespace reactions {
// Whether the game ignores this press of `hotkey`; an ignored press is counted off here.
bool hotkey_ignored(ClientState& s, const std::string& hotkey);
}  // namespace reactions

}  // namespace sim
