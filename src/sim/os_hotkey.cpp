// The boundary's hotkeys, low-level keyboard hooks and thread message queues on the desktop.
#include "os/hotkey.h"

#include <algorithm>

#include "sim/desktop_impl.h"

namespace {

constexpr unsigned VK_F10 = 0x79;

bool matches(const os::Msg& m, os::Hwnd hwnd, unsigned filter_min, unsigned filter_max) {
    if (hwnd != 0 && m.hwnd != hwnd) return false;
    if (filter_min == 0 && filter_max == 0) return true;
    return m.message >= filter_min && m.message <= filter_max;
}

// Runs the hook procedures of this thread on the key events waiting for them, each outside
// the desktop's lock, and passes every event that a hook does not swallow on.
void run_pending_hooks(sim::Desktop::Impl& d, std::uint32_t me) {
    for (;;) {
        sim::PendingKey key;
        os::HookProc proc;
        os::Handle hook_handle = 0;
        unsigned kind = 0;
        os::KbdLLHookStruct record;
        {
            std::lock_guard g(d.m);
            auto& pending = d.thread_state(me).hook_events;
            if (pending.empty()) return;
            key = pending.front();
            pending.pop_front();
            if (key.hooks_done >= d.hooks.size()) {
                d.route_through_hooks(key);
                continue;
            }
            const sim::HookEntry& hook = d.hooks[d.hooks.size() - 1 - key.hooks_done];
            if (hook.thread != me) {
                d.route_through_hooks(key);
                continue;
            }
            proc = hook.proc;
            hook_handle = hook.handle;
            bool sys = d.modifier_down(os::VK_MENU) || key.vk == VK_F10 || sim::generic_vk(key.vk) == os::VK_MENU;
            kind = key.down ? (sys ? os::WM_SYSKEYDOWN : os::WM_KEYDOWN) : (sys ? os::WM_SYSKEYUP : os::WM_KEYUP);
            record.vkCode = key.vk;
            record.scanCode = key.scan;
            record.flags = (key.extended ? os::LLKHF_EXTENDED : 0) | (key.down ? 0 : os::LLKHF_UP);
            record.time = static_cast<std::uint32_t>(d.now_monotonic() * 1000.0);
        }
        std::intptr_t result = proc(os::HC_ACTION, kind, reinterpret_cast<std::intptr_t>(&record));
        std::lock_guard g(d.m);
        if (result != 0) {
            d.log_call("hook_swallowed", 0, key.vk, key.down, static_cast<std::int64_t>(hook_handle));
            continue;
        }
        ++key.hooks_done;
        d.route_through_hooks(key);
    }
}

}  // namespace

namespace os {

bool register_hot_key(Hwnd hwnd, int id, unsigned modifiers, unsigned vk) {
    auto& d = sim::desk();
    std::lock_guard g(d.m);
    unsigned mods = modifiers & ~MOD_NOREPEAT;
    std::uint32_t me = sim::current_thread_id();
    bool taken = d.reserved_hotkeys.count({mods, vk}) > 0 ||
                 std::any_of(d.hotkeys.begin(), d.hotkeys.end(), [&](const sim::HotkeyEntry& h) {
                     return (h.modifiers == mods && h.vk == vk) || (h.hwnd == hwnd && h.id == id && (hwnd != 0 || h.thread == me));
                 });
    d.log_call("register_hot_key", hwnd, id, vk, !taken);
    if (taken) {
        set_last_error(ERROR_HOTKEY_ALREADY_REGISTERED);
        return false;
    }
    d.hotkeys.push_back({hwnd, id, mods, (modifiers & MOD_NOREPEAT) != 0, vk, me});
    return true;
}

bool unregister_hot_key(Hwnd hwnd, int id) {
    auto& d = sim::desk();
    std::lock_guard g(d.m);
    std::uint32_t me = sim::current_thread_id();
    auto it = std::find_if(d.hotkeys.begin(), d.hotkeys.end(), [&](const sim::HotkeyEntry& h) {
        return h.hwnd == hwnd && h.id == id && (hwnd != 0 || h.thread == me);
    });
    bool ok = it != d.hotkeys.end();
    if (ok) d.hotkeys.erase(it);
    d.log_call("unregister_hot_key", hwnd, id, 0, ok);
    return ok;
}

bool peek_message(Msg& msg, Hwnd hwnd, unsigned filter_min, unsigned filter_max, unsigned remove) {
    auto& d = sim::desk();
    std::uint32_t me = sim::current_thread_id();
    run_pending_hooks(d, me);
    std::lock_guard g(d.m);
    auto& queue = d.thread_state(me).messages;
    auto it = std::find_if(queue.begin(), queue.end(), [&](const Msg& m) { return matches(m, hwnd, filter_min, filter_max); });
    if (it == queue.end()) return false;
    msg = *it;
    if (remove & PM_REMOVE) queue.erase(it);
    return true;
}

bool translate_message(const Msg& msg) {
    return msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
}

std::intptr_t dispatch_message(const Msg&) { return 0; }

bool post_thread_message(std::uint32_t thread_id, unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
    auto& d = sim::desk();
    std::lock_guard g(d.m);
    if (thread_id == 0) return false;
    d.thread_state(thread_id).messages.push_back({0, message, wparam, lparam});
    return true;
}

Handle set_windows_hook_ex(int id_hook, HookProc proc, Handle module, std::uint32_t thread_id) {
    auto& d = sim::desk();
    std::lock_guard g(d.m);
    bool ok = id_hook == WH_KEYBOARD_LL && proc && module != 0 && thread_id == 0 && !d.hooks_refused;
    Handle handle = 0;
    if (ok) {
        handle = d.next_hook;
        d.next_hook += 4;
        d.hooks.push_back({handle, sim::current_thread_id(), std::move(proc)});
    } else {
        set_last_error(ERROR_ACCESS_DENIED);
    }
    d.log_call("set_windows_hook_ex", 0, id_hook, 0, static_cast<std::int64_t>(handle));
    return handle;
}

bool unhook_windows_hook_ex(Handle hook) {
    auto& d = sim::desk();
    std::lock_guard g(d.m);
    auto it = std::find_if(d.hooks.begin(), d.hooks.end(), [&](const sim::HookEntry& h) { return h.handle == hook; });
    bool ok = it != d.hooks.end();
    if (ok) {
        std::uint32_t owner = it->thread;
        d.hooks.erase(it);
        // Events still waiting on the removed hook go on to the next one.
        auto waiting = std::move(d.thread_state(owner).hook_events);
        d.thread_state(owner).hook_events.clear();
        for (const sim::PendingKey& key : waiting) d.route_through_hooks(key);
    }
    d.log_call("unhook_windows_hook_ex", 0, static_cast<std::int64_t>(hook), 0, ok);
    return ok;
}

std::intptr_t call_next_hook_ex(Handle, int, std::uintptr_t, std::intptr_t) {
    // The desktop passes an event on by itself when a procedure returns 0.
    return 0;
}

Handle get_module_handle() { return 0x400000; }

}  // namespace os
