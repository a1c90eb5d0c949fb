// The boundary's keyboard-layout functions on the simulated desktop.
#include "os/keyboard_layout.h"

#include <cstdlib>

#include "sim/desktop_impl.h"

namespace os {

Handle load_keyboard_layout(const std::string& klid, unsigned flags) {
    auto& d = sim::current_desktop().impl();
    std::lock_guard g(d.m);
    char* end = nullptr;
    unsigned long id = std::strtoul(klid.c_str(), &end, 16);
    bool ok = d.layout_loadable && klid.size() == 8 && end && *end == '\0' && (id & 0xFFFF) != 0;
    Handle layout = ok ? static_cast<Handle>(((id & 0xFFFF) << 16) | (id & 0xFFFF)) : 0;
    if (layout && (flags & KLF_ACTIVATE)) d.thread_state(sim::current_thread_id()).layout = layout;
    d.log_call("load_keyboard_layout", 0, static_cast<std::int64_t>(id), flags, static_cast<std::int64_t>(layout));
    return layout;
}

Handle activate_keyboard_layout(Handle layout, unsigned flags) {
    auto& d = sim::current_desktop().impl();
    std::lock_guard g(d.m);
    Handle& current = d.thread_state(sim::current_thread_id()).layout;
    Handle previous = current;
    if (layout != 0) current = layout;
    d.log_call("activate_keyboard_layout", 0, static_cast<std::int64_t>(layout), flags, static_cast<std::int64_t>(previous));
    return layout != 0 ? previous : 0;
}

}  // namespace os
