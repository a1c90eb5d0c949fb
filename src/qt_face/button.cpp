// The push button: a styled Qt button that runs a command on every click.
#include "qt_face/button.h"

#include <utility>

namespace qt_face {

CTkButton::CTkButton(QWidget* master, const ButtonOptions& options)
    : QPushButton(options.text, master),
      Packable(this),
      _fg(options.fg_color),
      _hover(options.hover_color.isEmpty() ? options.fg_color : options.hover_color),
      _text(options.text_color),
      _radius(options.corner_radius),
      _border_width(options.border_width),
      _border(options.border_color.isEmpty() ? options.fg_color : options.border_color) {
    const QFont face_font = widget_font(options.font);
    setFont(face_font);
    setCursor(Qt::PointingHandCursor);
    // Never a dialog's default button: Return in an entry must not click it.
    setAutoDefault(false);
    setDefault(false);
    setFixedHeight(_box_height(face_font, options.height));
    if (options.width != 0) setFixedWidth(_box_width(face_font, options.text, options.width));
    if (options.command) _connect(options.command);
    _apply();
}

void CTkButton::configure(const ButtonConfig& config) {
    if (config.text) setText(*config.text);
    if (config.fg_color) _fg = *config.fg_color;
    if (config.hover_color) _hover = *config.hover_color;
    if (config.text_color) _text = *config.text_color;
    if (config.command) {
        disconnect(this, &QPushButton::clicked, nullptr, nullptr);
        _connect(config.command);
    }
    _apply();
}

void CTkButton::_connect(Callback command) {
    connect(this, &QPushButton::clicked, this, [command = std::move(command)] { run_guarded("button command", command); });
}

void CTkButton::_apply() {
    const QString border = _border_width == 0 ? QStringLiteral("none")
                                              : QString::number(_border_width) + QStringLiteral("px solid ") + _border;
    setStyleSheet(QStringLiteral("QPushButton {background: ") + _fg + QStringLiteral("; color: ") + _text +
                  QStringLiteral(";border: ") + border + QStringLiteral("; border-radius: ") +
                  QString::number(_radius) + QStringLiteral("px; padding: 0px;}QPushButton:hover { background: ") +
                  _hover + QStringLiteral("; }"));
}

}  // namespace qt_face
