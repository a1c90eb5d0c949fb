// The Windows virtual key of a key the user pressed in a Qt window, so that keys typed in the
// simulated desktop's windows reach it as the hardware's.
#pragma once

#include <optional>

class QKeyEvent;

namespace app {

// None for a key the simulated keyboard does not have.
std::optional<unsigned> windows_vk(const QKeyEvent& event);

// F6 to F12: the keys the program's global hotkeys may use.
bool is_hotkey_key(unsigned vk);

}  // namespace app
