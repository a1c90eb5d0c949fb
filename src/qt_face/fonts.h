// Fonts of the face: the font description, the size rule, and the box sizes that follow from a font.
#pragma once

#include <QFont>
#include <QString>
#include <variant>

namespace qt_face {

// A font description in the face's size units (12 shows as 10 points).
class CTkFont {
public:
    // An empty family, a zero size and an empty weight take the defaults.
    explicit CTkFont(QString family = "Segoe UI", int size = 12, QString weight = "normal");

    QString family;
    int size;
    QString weight;  // only "bold", in any case, has an effect

    // A new Qt font for this description.
    QFont qfont() const;
};

// The `font` option of a widget: absent, a face description, or a Qt font.
using FontOption = std::variant<std::monostate, CTkFont, QFont>;

// Face size units to Qt points; 0 counts as 12.
int _ui_point_size(int size);

// The Qt font for a `font` option; an absent one gives "Segoe UI" at the size rule's 12.
QFont _qfont(const FontOption& font);

// The font of a face widget that shows text: the option's font, else `fallback_family` at 12 points
// (set directly, not through the size rule).
QFont widget_font(const FontOption& font, const QString& fallback_family = "Segoe UI");

// Fixed height of a button or an entry; a requested height of 0 means none.
int _box_height(const QFont& font, int requested);

// Fixed width of a button showing `text`; a requested width of 0 means none.
int _box_width(const QFont& font, const QString& text, int requested);

// Points the Windows families the face names at installed ones, Thai-capable families included.
void install_font_substitutes();

}  // namespace qt_face
