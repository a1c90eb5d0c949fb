// The application object with the face's look, and the theme calls that leave that look alone.
#pragma once

#include <QApplication>

namespace qt_face {

// The process's one application object; created with the face's style, palette and fonts when
// there is none yet. An application object that already exists is returned unchanged.
QApplication* ensure_app();

// The dark palette the face installs on the application it creates.
QPalette face_palette();

// Accept anything and change nothing: the look is the one ensure_app sets.
template <class... Ignored>
void set_appearance_mode(const Ignored&...) {}
template <class... Ignored>
void set_default_color_theme(const Ignored&...) {}

}  // namespace qt_face
