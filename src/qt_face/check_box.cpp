// The check box and the switch: one self-painted Qt check box, read and set without its command.
#include "qt_face/check_box.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>
#include <algorithm>

namespace qt_face {

CTkCheckBox::CTkCheckBox(QWidget* master, const CheckBoxOptions& options)
    : QCheckBox(options.text, master),
      Packable(this),
      _command(options.command),
      _fg(options.fg_color),
      _text(options.text_color) {
    setFont(widget_font(options.font));
    if (options.width != 0) setMinimumWidth(options.width);
    setAutoFillBackground(false);
    setCursor(Qt::PointingHandCursor);
    if (_command) _bind();
    _apply();
}

void CTkCheckBox::configure(const CheckConfig& config) {
    if (config.text) setText(*config.text);
    if (config.command) {
        _command = config.command;
        _bind();
    }
}

void CTkCheckBox::select() {
    const QSignalBlocker quiet(this);
    setChecked(true);
    update();
}

void CTkCheckBox::deselect() {
    const QSignalBlocker quiet(this);
    setChecked(false);
    update();
}

void CTkCheckBox::_bind() {
    disconnect(_binding);
    _binding = connect(this, &QCheckBox::toggled, this, [this] { _fire(); });
}

void CTkCheckBox::_fire() {
    const Callback command = _command;  // the command may replace itself while it runs
    run_guarded("check box command", command);
}

void CTkCheckBox::_apply() {
    setStyleSheet(QStringLiteral("QCheckBox { background: transparent; spacing: 0px; } "
                                 "QCheckBox::indicator { width: 0px; height: 0px; }"));
    update();
}

QSize CTkCheckBox::sizeHint() const {
    const QFontMetrics metrics(font());
    return {_mark_width() + 8 + metrics.horizontalAdvance(text()) + 4,
            std::max(metrics.height() + 6, _switch ? 24 : 22)};
}

QSize CTkCheckBox::minimumSizeHint() const { return sizeHint(); }

bool CTkCheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void CTkCheckBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (_switch) {
        _paint_switch(painter);
    } else {
        _paint_check(painter);
    }
    const int text_left = _mark_width() + 8;
    painter.setFont(font());
    painter.setPen(QColor(_text));
    painter.drawText(QRectF(text_left, 0, width() - text_left, height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
}

void CTkCheckBox::_paint_check(QPainter& painter) const {
    const QRectF box(1, (height() - 16) / 2.0, 16, 16);
    const bool checked = isChecked();
    painter.setPen(QPen(QColor(checked ? _fg : QStringLiteral("#6B7C99")), 1.4));
    painter.setBrush(QColor(checked ? _fg : QStringLiteral("#121826")));
    painter.drawRoundedRect(box, 4, 4);
    if (!checked) return;
    QPainterPath tick;
    tick.moveTo(box.left() + 3.4, box.center().y() + 0.2);
    tick.lineTo(box.left() + 6.4, box.bottom() - 3.6);
    tick.lineTo(box.right() - 3.1, box.top() + 4.0);
    painter.setPen(QPen(QColor("#1A1208"), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tick);
}

void CTkCheckBox::_paint_switch(QPainter& painter) const {
    const QRectF track(1, (height() - 18) / 2.0, 36, 18);
    const bool on = isChecked();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(on ? "#4DB6AC" : "#3A4D6B"));
    painter.drawRoundedRect(track, 9, 9);
    const double knob_left = on ? track.right() - 14 - 2 : track.left() + 2;
    painter.setBrush(QColor("#F7F4EE"));
    painter.drawEllipse(QRectF(knob_left, track.center().y() - 7, 14, 14));
}

CTkSwitch::CTkSwitch(QWidget* master, const SwitchOptions& options)
    : CTkCheckBox(master, {.text = options.text,
                           .font = options.font,
                           .text_color = options.text_color,
                           .fg_color = "#4DB6AC",
                           .command = options.command}) {
    _switch = true;
    updateGeometry();  // the switch's mark is wider
    update();
}

}  // namespace qt_face
