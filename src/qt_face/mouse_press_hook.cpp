// A per-widget replacement for the mouse-press handler, as frames and labels offer it.
#include "qt_face/mouse_press_hook.h"

#include "qt_face/callback_guard.h"

namespace qt_face {

bool MousePressHook::run_mouse_press(QMouseEvent* event) {
    if (!_mouse_press) return false;
    run_guarded("mouse-press handler", [&] { _mouse_press(event); });
    return true;
}

}  // namespace qt_face
