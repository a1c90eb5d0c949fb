// Stuck-input recovery: key-ups and button-ups by every route at once, whatever was held, never
// failing the caller.
#pragma once

namespace input {

// Shift, Ctrl and Alt one by one, the driver's stuck keys, (the mouse buttons,) then eleven
// virtual-key key-ups through the system queue, and a 0.04 s pause.
void release_all_modifiers(bool mouse = false);
// The user's unstick request: frees a driver filter left behind, then releases everything.
void recover_hardware(bool mouse = true);
// At the end: Alt masked if held, five key-ups, the driver session closed; never fails.
void shutdown_hardware() noexcept;

}  // namespace input
