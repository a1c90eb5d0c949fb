// Pressing the game's keys: hotkey strings such as "ctrl+8", single keys with the elevated fallback
// for a game that runs with more rights than the tool, and clicks with the cursor put back.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "input/backend.h"
#include "input/primitives.h"

namespace input {

struct ParsedHotkey {
    std::vector<std::string> modifiers;  // "ctrl", "alt", "shift", in order of first appearance
    std::string key;
    friend bool operator==(const ParsedHotkey&, const ParsedHotkey&) = default;
};

ParsedHotkey parse_hotkey(const std::string& hotkey);
// Holds the modifiers, presses the key, releases them all; the backend asked after the press.
BackendName press_hotkey(const std::string& hotkey);
bool is_admin();
// A key name, or a hotkey string (anything with "+"). Without administrator rights on the system
// queue the key goes through the elevated key script.
BackendName press_key_into_game(const std::string& key);
// Clicks each point in turn and puts the cursor back; with `elevate` (on the system queue,
// without rights) the click script clicks them once more.
BackendName click_into_game(const std::vector<ScreenPoint>& points, bool elevate = false);

}  // namespace input
