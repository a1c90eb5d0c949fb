// Keyboard layouts of the calling thread.
#pragma once

#include <string>

#include "os/types.h"

namespace os {

inline constexpr unsigned KLF_ACTIVATE = 0x00000001;

// LoadKeyboardLayoutW with a layout name such as "00000409"; 0 when it cannot be loaded.
Handle load_keyboard_layout(const std::string& klid, unsigned flags);
// ActivateKeyboardLayout for the calling thread: the previous layout, 0 on failure.
Handle activate_keyboard_layout(Handle layout, unsigned flags);

}  // namespace os
