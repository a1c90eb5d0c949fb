// The clipboard hook the main window calls on each new entry.
#pragma once

#include "qt_face/entry.h"

namespace qt_face {

// A face entry already has the line edit's own clipboard keys and context menu: nothing is added.
void enable_entry_clipboard(CTkEntry& entry);

}  // namespace qt_face
