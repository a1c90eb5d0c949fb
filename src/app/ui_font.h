// The main window's text font: "Segoe UI" at a face size, normal or bold.
#pragma once

#include <QString>

#include "qt_face/fonts.h"

namespace app {

inline qt_face::CTkFont ui_font(int size, const QString& weight = "normal") {
    return qt_face::CTkFont("Segoe UI", size, weight);
}

}  // namespace app
