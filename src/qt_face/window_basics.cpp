// What both window classes share: title and sizes, size texts such as "460x800", the background option.
#include "qt_face/window_basics.h"

#include <QStringList>
#include <stdexcept>

namespace qt_face {
namespace {

int whole_number(const QString& text, const QString& spec) {
    const QString digits = text.trimmed();
    bool ok = !digits.isEmpty();
    for (const QChar c : digits) ok = ok && c >= u'0' && c <= u'9';
    const int value = ok ? digits.toInt(&ok) : 0;
    if (!ok) throw std::invalid_argument("bad window size: " + spec.toStdString());
    return value;
}

}  // namespace

QSize parse_size(const QString& spec) {
    const QStringList parts = spec.split(u'x');
    if (parts.size() != 2) throw std::invalid_argument("bad window size: " + spec.toStdString());
    return {whole_number(parts[0], spec), whole_number(parts[1], spec)};
}

std::optional<QColor> window_background(const WindowConfig& config) {
    if (config.fg_color.isEmpty() || config.fg_color == QLatin1String("transparent")) return std::nullopt;
    return QColor(config.fg_color);
}

}  // namespace qt_face
