// Fonts of the face: the font description, the size rule, and the box sizes that follow from a font.
#include "qt_face/fonts.h"

#include <QFontMetrics>
#include <QStringList>
#include <algorithm>
#include <utility>

namespace qt_face {

CTkFont::CTkFont(QString family_, int size_, QString weight_)
    : family(family_.isEmpty() ? QStringLiteral("Segoe UI") : std::move(family_)),
      size(size_ == 0 ? 12 : size_),
      weight(weight_.isEmpty() ? QStringLiteral("normal") : std::move(weight_)) {}

QFont CTkFont::qfont() const {
    QFont font(family);
    font.setPointSize(_ui_point_size(size));
    if (weight.toLower() == QLatin1String("bold")) font.setBold(true);
    return font;
}

int _ui_point_size(int size) {
    const int s = size == 0 ? 12 : size;
    return s >= 18 ? std::max(15, s - 4) : std::max(10, s - 2);
}

QFont _qfont(const FontOption& font) {
    if (const auto* qt = std::get_if<QFont>(&font)) return *qt;
    if (const auto* face = std::get_if<CTkFont>(&font)) return face->qfont();
    QFont fallback(QStringLiteral("Segoe UI"));
    fallback.setPointSize(_ui_point_size(12));
    return fallback;
}

QFont widget_font(const FontOption& font, const QString& fallback_family) {
    if (!std::holds_alternative<std::monostate>(font)) return _qfont(font);
    QFont fallback(fallback_family);
    fallback.setPointSize(12);
    return fallback;
}

int _box_height(const QFont& font, int requested) {
    return std::max(requested - 4, QFontMetrics(font).height() + 6);
}

int _box_width(const QFont& font, const QString& text, int requested) {
    const int text_width = QFontMetrics(font).horizontalAdvance(text) + 20;
    return requested != 0 ? std::max(requested, text_width) : text_width;
}

void install_font_substitutes() {
    // Qt tries these in order where the Windows family is missing; Loma and Noto Sans Thai carry Thai.
    QFont::insertSubstitutions(QStringLiteral("Segoe UI"),
                               QStringList{"Segoe UI Variable", "Noto Sans", "DejaVu Sans", "Loma", "Noto Sans Thai"});
    QFont::insertSubstitutions(QStringLiteral("Consolas"),
                               QStringList{"Cascadia Mono", "Noto Sans Mono", "DejaVu Sans Mono", "Loma", "Noto Sans Thai"});
}

}  // namespace qt_face
