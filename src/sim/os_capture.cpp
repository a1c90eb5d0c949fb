// The boundary's window and screen captures on the simulated desktop.
#include "os/capture.h"

#include "sim/desktop_impl.h"

namespace os {

std::optional<Bgra> print_window(Hwnd hwnd, unsigned flags) {
    auto& d = sim::current_desktop().impl();
    std::lock_guard g(d.m);
    d.log_call("print_window", hwnd, flags);
    sim::SimWindow* w = d.window(hwnd);
    if (!w || d.captures_fail(*w)) return std::nullopt;
    switch (w->print) {
        case sim::PrintMode::Fails: return std::nullopt;
        case sim::PrintMode::FailsFullContent:
            if (flags & PW_RENDERFULLCONTENT) return std::nullopt;
            break;
        case sim::PrintMode::Black: {
            Rect r = w->window_rect();
            return Bgra{r.width(), r.height(), std::vector<std::uint8_t>(static_cast<std::size_t>(r.width()) * r.height() * 4, 0)};
        }
        case sim::PrintMode::Normal: break;
    }
    const sim::OwnWork own(d);
    d.pump();
    return sim::to_bgra(d.render_window(*w));
}

std::optional<Bgra> grab_screen(const Rect& area) {
    auto& d = sim::current_desktop().impl();
    std::lock_guard g(d.m);
    d.log_call("grab_screen", 0, area.left, area.top);
    if (area.width() <= 0 || area.height() <= 0) return std::nullopt;
    const sim::OwnWork own(d);
    d.pump();
    return sim::to_bgra(d.compose(area));
}

}  // namespace os
