// How the desktop routes keys and mouse input: held state, hotkeys, low-level hooks, and the
// window that receives each event.
#include <algorithm>
#include <cmath>

#include "sim/desktop_impl.h"

namespace sim {
namespace {

constexpr unsigned VK_PACKET = 0xE7;
constexpr unsigned VK_F10 = 0x79;
constexpr unsigned VK_LWIN = 0x5B;
constexpr unsigned VK_RWIN = 0x5C;

int pixel_of(std::int32_t a, int origin, int extent) {
    int pixel = origin + static_cast<int>(std::lround(static_cast<double>(a) * extent / 65535.0));
    return std::clamp(pixel, origin, origin + std::max(1, extent) - 1);
}

// The specific key that a virtual key sent without its scan code stands for.
unsigned specific_of(unsigned vk, unsigned scan, bool extended) {
    switch (vk) {
        case os::VK_MENU: return extended ? os::VK_RMENU : os::VK_LMENU;
        case os::VK_CONTROL: return extended ? os::VK_RCONTROL : os::VK_LCONTROL;
        case os::VK_SHIFT: return scan == 0x36 ? os::VK_RSHIFT : os::VK_LSHIFT;
        default: return vk;
    }
}

}  // namespace

bool Desktop::Impl::modifier_down(unsigned vk) const {
    auto held = [&](int a, int b) { return keys_down.count(static_cast<unsigned>(a)) || keys_down.count(static_cast<unsigned>(b)); };
    switch (vk) {
        case os::VK_MENU: return held(os::VK_LMENU, os::VK_RMENU);
        case os::VK_CONTROL: return held(os::VK_LCONTROL, os::VK_RCONTROL);
        case os::VK_SHIFT: return held(os::VK_LSHIFT, os::VK_RSHIFT);
        default: return false;
    }
}

unsigned Desktop::Impl::current_modifiers() const {
    unsigned mods = 0;
    if (modifier_down(os::VK_MENU)) mods |= os::MOD_ALT;
    if (modifier_down(os::VK_CONTROL)) mods |= os::MOD_CONTROL;
    if (modifier_down(os::VK_SHIFT)) mods |= os::MOD_SHIFT;
    if (keys_down.count(VK_LWIN) || keys_down.count(VK_RWIN)) mods |= os::MOD_WIN;
    return mods;
}

void Desktop::Impl::key_input(InputSource source, unsigned vk, unsigned scan, std::uint32_t flags, bool injected) {
    bool down = !(flags & os::KEYEVENTF_KEYUP);
    bool extended = flags & os::KEYEVENTF_EXTENDEDKEY;
    if (flags & os::KEYEVENTF_UNICODE) {
        deliver_key(source, VK_PACKET, 0, false, down, flags, injected, static_cast<char32_t>(scan));
        return;
    }
    unsigned specific = (flags & os::KEYEVENTF_SCANCODE) ? scan_to_vk(scan, extended, numlock)
                                                         : specific_of(vk, scan, extended);
    deliver_key(source, specific, scan, extended, down, flags, injected, 0);
}

void Desktop::Impl::deliver_key(InputSource source, unsigned specific, unsigned scan, bool extended, bool down,
                                std::uint32_t flags, bool injected, char32_t character) {
    pump();
    unsigned generic = generic_vk(specific);
    bool was_down = specific != 0 && specific != VK_PACKET && keys_down.count(specific) > 0;

    InputLogEntry entry;
    entry.source = source;
    entry.is_key = true;
    entry.vk = specific == VK_PACKET ? 0 : specific;
    entry.scan = scan;
    entry.flags = flags;
    entry.down = down;
    entry.character = character;
    entry.cursor = cursor;
    entry.target = foreground;

    if (down && specific != 0 && specific != VK_PACKET) {
        unsigned mods = current_modifiers();
        for (const HotkeyEntry& h : hotkeys) {
            if (h.vk != generic || h.modifiers != mods) continue;
            keys_down.insert(specific);
            if (!(h.no_repeat && was_down))
                threads[h.thread].messages.push_back(
                    {h.hwnd, os::WM_HOTKEY, static_cast<std::uintptr_t>(h.id), static_cast<std::intptr_t>((generic << 16) | mods)});
            entry.target = 0;
            log_input(entry);
            return;
        }
    }

    if (specific != 0 && specific != VK_PACKET) {
        if (down) keys_down.insert(specific);
        else keys_down.erase(specific);
    }
    if (down && !was_down && generic == static_cast<unsigned>(os::VK_NUMLOCK)) numlock = !numlock;
    log_input(entry);

    SimWindow* w = window(foreground);
    if (!w || !w->spec.content || (specific == 0 && character == 0)) return;
    KeyEvent ev;
    ev.vk = specific == VK_PACKET ? 0 : generic;
    ev.scan = scan;
    ev.extended = extended;
    ev.down = down;
    ev.repeat = down && was_down;
    ev.alt_held = modifier_down(os::VK_MENU);
    ev.character = character;
    ev.injected = injected;
    ev.elevated_sender = injected && admin;
    w->spec.content->on_key(ev);
}

void Desktop::Impl::mouse_input(InputSource source, const os::MouseInput& mi, bool injected) {
    std::uint32_t f = mi.dwFlags;
    if (f & os::MOUSEEVENTF_MOVE) {
        os::Point p = (f & os::MOUSEEVENTF_ABSOLUTE) ? from_absolute(mi.dx, mi.dy, f & os::MOUSEEVENTF_VIRTUALDESK)
                                                     : os::Point{cursor.x + mi.dx, cursor.y + mi.dy};
        move_cursor_to(p, source, f, injected);
    }
    if (f & os::MOUSEEVENTF_LEFTDOWN) mouse_button(source, MouseButton::Left, true, f, injected);
    if (f & os::MOUSEEVENTF_LEFTUP) mouse_button(source, MouseButton::Left, false, f, injected);
    if (f & os::MOUSEEVENTF_RIGHTDOWN) mouse_button(source, MouseButton::Right, true, f, injected);
    if (f & os::MOUSEEVENTF_RIGHTUP) mouse_button(source, MouseButton::Right, false, f, injected);
}

os::Point Desktop::Impl::from_absolute(std::int32_t ax, std::int32_t ay, bool virtual_desk) const {
    // The primary screen starts at (0, 0); the virtual desktop may reach left of or above it.
    os::Rect area = virtual_desk ? vscreen : os::Rect{0, 0, std::max(1, vscreen.right), std::max(1, vscreen.bottom)};
    return {pixel_of(ax, area.left, area.width()), pixel_of(ay, area.top, area.height())};
}

void Desktop::Impl::move_cursor_to(os::Point p, InputSource source, std::uint32_t flags, bool injected) {
    pump();
    cursor = {std::clamp(p.x, vscreen.left, vscreen.left + std::max(1, vscreen.width()) - 1),
              std::clamp(p.y, vscreen.top, vscreen.top + std::max(1, vscreen.height()) - 1)};
    os::Hwnd target = mouse_capture ? mouse_capture : window_at(cursor);
    log_mouse_and_deliver(source, flags, target, MouseButton::None, false, injected);
}

// Logs a mouse event and hands it to the window's content when that window is in front; a
// press on the window's frame is the window manager's, not the content's.
void Desktop::Impl::log_mouse_and_deliver(InputSource source, std::uint32_t flags, os::Hwnd target, MouseButton button,
                                          bool down, bool injected) {
    InputLogEntry entry;
    entry.source = source;
    entry.is_key = false;
    entry.flags = flags;
    entry.down = down;
    entry.cursor = cursor;
    entry.button = button;
    entry.target = target;
    log_input(entry);

    SimWindow* w = window(target);
    if (!w || target != foreground || !w->spec.content) return;
    os::Rect c = w->client_on_screen();
    if (button != MouseButton::None && down && !c.contains(cursor)) return;
    w->spec.content->on_mouse({button, down, {cursor.x - c.left, cursor.y - c.top}, injected, injected && admin});
}

void Desktop::Impl::mouse_button(InputSource source, MouseButton button, bool down, std::uint32_t flags, bool injected) {
    pump();
    os::Hwnd target;
    if (down) {
        target = window_at(cursor);
        SimWindow* w = window(target);
        if (w && policy.kind != ForegroundPolicy::Kind::Never &&
            (policy.kind != ForegroundPolicy::Kind::AfterTitleClick || w->in_caption(cursor))) {
            if (foreground != target) make_foreground(target);
            else raise(target);
        }
        mouse_capture = target;
    } else {
        target = mouse_capture ? mouse_capture : window_at(cursor);
    }
    (button == MouseButton::Left ? left_down : right_down) = down;
    if (!left_down && !right_down) mouse_capture = 0;
    log_mouse_and_deliver(source, flags, target, button, down, injected);
}

void Desktop::Impl::hardware_key(unsigned specific, unsigned scan, bool extended, bool down) {
    if (hooks.empty()) {
        deliver_key(InputSource::Hardware, specific, scan, extended, down, down ? 0 : os::KEYEVENTF_KEYUP, false, 0);
        return;
    }
    route_through_hooks({specific, scan, extended, down, 0});
}

void Desktop::Impl::route_through_hooks(PendingKey key) {
    if (key.hooks_done >= hooks.size()) {
        std::uint32_t flags = (key.down ? 0 : os::KEYEVENTF_KEYUP) | (key.extended ? os::KEYEVENTF_EXTENDEDKEY : 0);
        deliver_key(InputSource::Hardware, key.vk, key.scan, key.extended, key.down, flags, false, 0);
        return;
    }
    const HookEntry& hook = hooks[hooks.size() - 1 - key.hooks_done];
    threads[hook.thread].hook_events.push_back(key);
}

// ---- the hardware, as tests and the input driver drive it ----

void Desktop::hardware_key(unsigned scan, bool extended, bool down) {
    std::lock_guard g(impl_->m);
    impl_->hardware_key(scan_to_vk(scan, extended, impl_->numlock), scan, extended, down);
}

void Desktop::hardware_vk(unsigned vk, bool down) {
    std::lock_guard g(impl_->m);
    unsigned scan = vk_to_scan(vk);
    bool extended = is_extended_vk(vk);
    impl_->hardware_key(specific_of(vk, scan, extended), scan, extended, down);
}

void Desktop::hardware_mouse_move(int x, int y) {
    std::lock_guard g(impl_->m);
    impl_->move_cursor_to({x, y}, InputSource::Hardware, 0, false);
}

os::Point Desktop::absolute_to_screen(std::int32_t ax, std::int32_t ay, bool virtual_desk) const {
    std::lock_guard g(impl_->m);
    return impl_->from_absolute(ax, ay, virtual_desk);
}

void Desktop::hardware_mouse_button(MouseButton button, bool down) {
    std::lock_guard g(impl_->m);
    impl_->mouse_button(InputSource::Hardware, button, down, 0, false);
}

}  // namespace sim
