// Stops a widget and everything in it from calling back into the panel.
#include "app/settings/silence.h"

#include "qt_face/qt_face.h"

namespace app::settings {
namespace {

void silence_one(QWidget& widget) {
    widget.blockSignals(true);
    if (auto* hook = dynamic_cast<qt_face::MousePressHook*>(&widget)) hook->set_mouse_press({});
    if (auto* entry = dynamic_cast<qt_face::CTkEntry*>(&widget)) entry->bind("<FocusIn>", {});
}

}  // namespace

void silence(QWidget& widget) {
    silence_one(widget);
    for (QWidget* inner : widget.findChildren<QWidget*>()) silence_one(*inner);
}

}  // namespace app::settings
