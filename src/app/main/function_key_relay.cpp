// F6 to F12 pressed in any window of the program reach the simulated desktop too.
#include "function_key_relay.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include "windows_keys.h"

namespace app {

FunctionKeyRelay::FunctionKeyRelay(KeyForwarder& keys, QWidget* desktop_view) : keys_(keys), view_(desktop_view) {
    QCoreApplication::instance()->installEventFilter(this);
}

FunctionKeyRelay::~FunctionKeyRelay() {
    if (QCoreApplication* application = QCoreApplication::instance()) application->removeEventFilter(this);
}

bool FunctionKeyRelay::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    // A key event meets its window first, then the widgets it is handed on to: taken once, there.
    if (!watched->isWindowType()) return false;
    if (view_ && view_->windowHandle() == watched) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (const std::optional<unsigned> vk = windows_vk(*key); vk && is_hotkey_key(*vk)) keys_.forward(*key, *vk);
    return false;  // never consumed: the window gets its key as well
}

}  // namespace app
