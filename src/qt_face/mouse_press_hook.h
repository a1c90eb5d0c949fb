// A per-widget replacement for the mouse-press handler, as frames and labels offer it.
#pragma once

#include <QMouseEvent>
#include <functional>
#include <utility>

namespace qt_face {

class MousePressHook {
public:
    using Handler = std::function<void(QMouseEvent*)>;

    // Replaces this widget's own mouse-press handling; an empty handler restores it.
    void set_mouse_press(Handler handler) { _mouse_press = std::move(handler); }

protected:
    // True when a replacement ran (guarded: a failure is reported, never thrown into Qt).
    bool run_mouse_press(QMouseEvent* event);

private:
    Handler _mouse_press;
};

}  // namespace qt_face
