// The three release entry points: the everyday one, the unstick request and the one at exit.
#include "input/recovery.h"

#include <exception>
#include <utility>

#include "input/modifiers.h"
#include "input/shared_session.h"
#include "input/system_queue.h"
#include "os/clock.h"

namespace input {

namespace {

// (virtual key, scan code): the right-hand keys share their twins' scan codes, with no extended flag.
constexpr std::pair<unsigned, unsigned> kModifierKeyUps[] = {
    {0x10, 42}, {0xA0, 42}, {0xA1, 54}, {0x11, 29}, {0xA2, 29}, {0xA3, 29},
    {0x12, 56}, {0xA4, 56}, {0xA5, 56}, {0x5B, 91}, {0x5C, 92},
};
constexpr std::pair<unsigned, unsigned> kShutdownKeyUps[] = {{0x10, 42}, {0x11, 29}, {0x12, 56}, {0xA4, 56}, {0xA5, 56}};

}  // namespace

void release_all_modifiers(bool mouse) {
    for (const char* key : {"shift", "ctrl", "alt"}) {
        try {
            release_key(key);
        } catch (const std::exception&) {
            // One failed release must not keep the others back.
        }
    }
    try {
        interception::release_stuck_keys(mouse);
    } catch (const std::exception&) {
        // No driver, or it refused: the system routes still go out.
    }
    if (mouse) release_mouse_buttons();
    for (const auto& [vk, scan] : kModifierKeyUps) sendinput_keyup(vk, scan);
    os::sleep(0.04);
}

void recover_hardware(bool mouse) {
    interception::recover_input(mouse);
    release_all_modifiers(mouse);
}

void shutdown_hardware() noexcept {
    try {
        if (alt_is_down()) mask_alt_menu();
        for (const auto& [vk, scan] : kShutdownKeyUps) sendinput_keyup(vk, scan);
    } catch (...) {
    }
    interception::shutdown();
}

}  // namespace input
