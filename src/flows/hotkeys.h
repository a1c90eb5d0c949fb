// The game's own hotkeys: Alt+E, Alt+K and Alt+P with Alt held around one key press, a configured
// hotkey sent after the window was focused and the chat left, and a bare Alt release.
#pragma once

#include <string>

#include "flows/chat.h"
#include "input/backend.h"

namespace flows::actions {

// Alt+E. Neither focuses nor reads `chat`: the callers have focused and left the chat before.
std::string press_inventory_key(const GameWindow& window, const PreparedChat& chat = {});
// Alt+K after focusing when needed; with `prepare_chat`, close_chat_first before.
std::string press_auto_battle_key(const GameWindow& window, bool prepare_chat = false);
// Alt+P after focusing when needed.
std::string press_after_auto_battle_key(const GameWindow& window);

// Focuses the window and leaves the chat input, each only when needed, then presses the hotkey;
// the cursor goes back where it was. The input path at the end of the press.
input::BackendName focus_and_press_hotkey(const GameWindow& window, const std::string& key);

// Alt up, then 0.04 s.
void _dismiss_store_popup();

}  // namespace flows::actions
