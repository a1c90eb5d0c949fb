// Text between the panel's UTF-8 strings and the widgets' Qt strings.
#pragma once

#include <QString>

#include <string>

#include "qt_face/entry.h"

namespace app::settings {

inline QString qtext(const std::string& text) { return QString::fromStdString(text); }

// An entry's text as typed; empty when the entry does not exist.
inline std::string entry_text(const qt_face::CTkEntry* entry) { return entry ? entry->get().toStdString() : std::string(); }

}  // namespace app::settings
