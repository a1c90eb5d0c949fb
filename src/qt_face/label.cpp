// The text label: plain text, always word-wrapped, in the face's colours and fonts.
#include "qt_face/label.h"

#include <stdexcept>

namespace qt_face {

CTkLabel::CTkLabel(QWidget* master, const LabelOptions& options)
    : QLabel(master), Packable(this), _color(options.text_color.isEmpty() ? "#F4EFE6" : options.text_color) {
    // A name the user typed is shown as it stands, never read as markup.
    setTextFormat(Qt::PlainText);
    setText(options.text);
    setFont(widget_font(options.font));
    setWordWrap(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    setAlignment(options.anchor == QLatin1String("e") ? Qt::AlignRight | Qt::AlignVCenter
                                                       : Qt::AlignLeft | Qt::AlignTop);
    _apply();
}

void CTkLabel::configure(const LabelConfig& config) {
    if (config.text) setText(*config.text);
    if (config.text_color) {
        _color = *config.text_color;
        _apply();
    }
}

QString CTkLabel::cget(const QString& key) const {
    if (key == QLatin1String("text")) return text();
    throw std::out_of_range(key.toStdString());
}

void CTkLabel::_apply() {
    setStyleSheet(QStringLiteral("color: ") + _color + QStringLiteral("; background: transparent;"));
}

void CTkLabel::mousePressEvent(QMouseEvent* event) {
    if (!run_mouse_press(event)) QLabel::mousePressEvent(event);
}

}  // namespace qt_face
