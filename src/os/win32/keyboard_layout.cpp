// Keyboard layouts of the calling thread, on user32.
#include "os/keyboard_layout.h"

#include "os/win32/sdk.h"
#include "os/win32/utf16.h"

namespace os {

Handle load_keyboard_layout(const std::string& klid, unsigned flags) {
    return win32::from_native(LoadKeyboardLayoutW(win32::widen(klid).c_str(), flags));
}

Handle activate_keyboard_layout(Handle layout, unsigned flags) {
    return win32::from_native(ActivateKeyboardLayout(win32::to_native<HKL>(layout), flags));
}

}  // namespace os
