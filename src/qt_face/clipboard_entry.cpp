// The clipboard hook the main window calls on each new entry.
#include "qt_face/clipboard_entry.h"

namespace qt_face {

void enable_entry_clipboard(CTkEntry&) {}

}  // namespace qt_face
