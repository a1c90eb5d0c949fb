// The main window's named colours; every widget of the window takes its colours from here.
#pragma once

#include <QString>

namespace app::palette {

inline const QString bg = "#0A0E16";
inline const QString panel = "#172033";
inline const QString panel2 = "#1F2B42";
inline const QString line = "#3A4D6B";
inline const QString text = "#F4EFE6";
inline const QString muted = "#9AA8C2";
inline const QString gold = "#E8B86D";
inline const QString gold_dim = "#C4924A";
inline const QString teal = "#4DB6AC";
inline const QString green = "#7DCEA0";
inline const QString red = "#E57373";
inline const QString start = "#E8B86D";
inline const QString start_hover = "#F0C98A";
inline const QString stop = "#C45C5C";
inline const QString stop_hover = "#D67676";
// Dark text on gold buttons and check marks.
inline const QString on_gold = "#1A1208";

}  // namespace app::palette
