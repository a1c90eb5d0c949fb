// Key holds and releases on the active backend, and the thorough Alt release.
#include "input/modifiers.h"

#include "foundation/alt_release_hook.h"
#include "foundation/text.h"
#include "input/backend.h"
#include "input/keys.h"
#include "input/primitives.h"
#include "input/shared_session.h"
#include "input/system_queue.h"
#include "os/clock.h"
#include "os/input.h"

namespace input {

namespace {

constexpr unsigned kAltScan = 56;

std::uint16_t scan_of(const std::string& key) {
    return static_cast<std::uint16_t>(os::map_virtual_key(vk_of(key), os::MAPVK_VK_TO_VSC));
}

}  // namespace

void hold_key(const std::string& key) {
    if (driver_active()) {
        interception::hold_named(key);
        return;
    }
    send_one(scan_record(scan_of(key), false));
}

void release_key(const std::string& key) {
    if (foundation::text::lower(key) == "alt") {
        release_alt();
        return;
    }
    if (driver_active()) {
        interception::release_named(key);
        return;
    }
    send_one(scan_record(scan_of(key), true));
}

HeldKey::HeldKey(std::string key) : key_(std::move(key)) { hold_key(key_); }

HeldKey::~HeldKey() {
    try {
        release_key(key_);
    } catch (...) {
        // A release that fails must not replace the error on its way out.
    }
}

bool alt_is_down() { return (os::get_async_key_state(os::VK_MENU) & 0x8000) != 0; }

void mask_alt_menu() {
    send({key_record(VK_MASK, 0, 0), key_record(VK_MASK, 0, os::KEYEVENTF_KEYUP)});
}

void release_alt() {
    if (alt_is_down()) mask_alt_menu();
    try {
        if (driver_active()) interception::release_alt();
    } catch (...) {
        // The system routes below still go out.
    }
    send_one(key_record(0, kAltScan, os::KEYEVENTF_SCANCODE | os::KEYEVENTF_KEYUP));
    send_one(key_record(0, kAltScan, os::KEYEVENTF_SCANCODE | os::KEYEVENTF_KEYUP | os::KEYEVENTF_EXTENDEDKEY));
    for (int vk : {os::VK_MENU, os::VK_LMENU, os::VK_RMENU}) {
        sendinput_keyup(static_cast<unsigned>(vk), kAltScan);
        os::keybd_event(static_cast<std::uint8_t>(vk), kAltScan, os::KEYEVENTF_KEYUP | os::KEYEVENTF_SCANCODE, 0);
    }
}

void alt_right_click(int x, int y) {
    HeldKey alt("alt");
    os::sleep(0.04);
    right_click_screen(x, y);
    os::sleep(0.05);
}

void install_alt_release_hook() { foundation::window::set_release_alt_hook(release_alt); }

}  // namespace input
