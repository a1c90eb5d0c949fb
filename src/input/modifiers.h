// Holding and releasing single keys, and releasing Alt by every route without opening the game's
// menu.
#pragma once

#include <string>

namespace input {

void hold_key(const std::string& key);
// "alt" in any letter case releases Alt by every route (release_alt).
void release_key(const std::string& key);

// Holds a key for the guard's lifetime and releases it on every way out, ignoring the release's
// own failure.
class HeldKey {
public:
    explicit HeldKey(std::string key);
    ~HeldKey();
    HeldKey(const HeldKey&) = delete;
    HeldKey& operator=(const HeldKey&) = delete;

private:
    std::string key_;
};

bool alt_is_down();
// The masking key down and up in one call, on the system queue.
void mask_alt_menu();
// Alt up by every route: mask when held, the driver's releases, scan-code and virtual-key
// key-ups, keybd_event. Never touches the mouse buttons.
void release_alt();
// A right click at a point while Alt is held; Alt is released also when the click fails.
void alt_right_click(int x, int y);

// Lets the window focus (foundation) release Alt through this layer's every route.
void install_alt_release_hook();

}  // namespace input
