// The boundary's input-queue, cursor and key-state functions on the simulated desktop.
#include "os/input.h"

#include "sim/desktop_impl.h"

namespace os {

unsigned send_input(const std::vector<InputRecord>& inputs) {
    auto& d = sim::desk();
    std::lock_guard g(d.m);
    for (const InputRecord& r : inputs) {
        if (r.type == INPUT_KEYBOARD)
            d.key_input(sim::InputSource::SendInput, r.ki.wVk, r.ki.wScan, r.ki.dwFlags, true);
        else if (r.type == INPUT_MOUSE)
            d.mouse_input(sim::InputSource::SendInput, r.mi, true);
    }
    return static_cast<unsigned>(inputs.size());
}

void keybd_event(std::uint8_t vk, std::uint8_t scan, std::uint32_t flags, std::uintptr_t) {
    auto& d = sim::desk();
    std::lock_guard g(d.m);
    d.key_input(sim::InputSource::KeybdEvent, vk, scan, flags, true);
}

void mouse_event(std::uint32_t flags, std::int32_t dx, std::int32_t dy, std::uint32_t data, std::uintptr_t) {
    auto& d = sim::desk();
    std::lock_guard g(d.m);
    MouseInput mi;
    mi.dx = dx;
    mi.dy = dy;
    mi.mouseData = data;
    mi.dwFlags = flags;
    d.mouse_input(sim::InputSource::MouseEvent, mi, true);
}

bool set_cursor_pos(int x, int y) {
    auto& d = sim::desk();
    std::lock_guard g(d.m);
    d.move_cursor_to({x, y}, sim::InputSource::Cursor, 0, true);
    return true;
}

std::optional<Point> get_cursor_pos() {
    auto& d = sim::desk();
    std::lock_guard g(d.m);
    return d.cursor;
}

unsigned map_virtual_key(unsigned code, unsigned map_type) {
    if (map_type == MAPVK_VK_TO_VSC) return sim::vk_to_scan(code);
    if (map_type == MAPVK_VSC_TO_VK) return sim::generic_vk(sim::scan_to_vk(code, false, false));
    return 0;
}

std::int16_t get_async_key_state(int vk) {
    bool down = sim::current_desktop().key_down(static_cast<unsigned>(vk));
    return down ? static_cast<std::int16_t>(0x8000) : 0;
}

std::int16_t get_key_state(int vk) {
    auto& desktop = sim::current_desktop();
    std::int16_t state = get_async_key_state(vk);
    if (vk == VK_NUMLOCK && desktop.numlock_on()) state = static_cast<std::int16_t>(state | 1);
    return state;
}

}  // namespace os
