// The count of changes of what the screen shows, so that a view of it composes the screen only
// when something changed.
#include "sim/desktop_impl.h"

namespace sim {

std::uint64_t Desktop::changes() const {
    std::lock_guard g(impl_->m);
    Impl& d = *impl_;
    d.pump();
    std::vector<WindowLook> looks;
    for (os::Hwnd hwnd : d.z) {
        const SimWindow& w = d.windows.at(hwnd);
        if (!w.shown()) continue;
        const WindowContent* content = w.spec.content.get();
        looks.push_back({hwnd, w.window_rect(), w.client_on_screen(), w.spec.title, hwnd == d.foreground,
                         d.captures_fail(w), content, content ? content->changes() : 0});
    }
    if (looks != d.looked || d.vscreen != d.looked_screen) {
        ++d.screen_changes;
        d.looked = std::move(looks);
        d.looked_screen = d.vscreen;
    }
    return d.screen_changes;
}

}  // namespace sim
