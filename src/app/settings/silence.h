// Stops a widget and everything in it from calling back: signals, press handlers, focus handlers.
#pragma once

#include <QWidget>

namespace app::settings {

void silence(QWidget& widget);

}  // namespace app::settings
