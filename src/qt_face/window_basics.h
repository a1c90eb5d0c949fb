// What both window classes share: title and sizes, size texts such as "460x800", the background option.
#pragma once

#include <QColor>
#include <QSize>
#include <QString>
#include <QWidget>
#include <optional>

#include "qt_face/look.h"

namespace qt_face {

struct WindowConfig {
    QString fg_color{};  // background; empty or "transparent": unchanged
};

// Width, a lower-case "x", height, both whole decimal numbers (blanks around the digits allowed);
// anything else, a position part or an upper-case "X" included, throws std::invalid_argument.
QSize parse_size(const QString& spec);

// The background a window's configure sets: none for an absent colour or "transparent".
std::optional<QColor> window_background(const WindowConfig& config);

// The Tk-style operations of both windows over their Qt window class.
template <class QtWindow>
class TkWindow : public QtWindow {
public:
    void title(const QString& text) { this->setWindowTitle(text); }
    // Throws std::invalid_argument for anything but width "x" height; the size stays then.
    void geometry(const QString& spec) { this->resize(parse_size(spec)); }
    void minsize(int width, int height) { this->setMinimumSize(width, height); }

protected:
    // The application object exists before the Qt window is built.
    explicit TkWindow(QWidget* parent) : QtWindow((ensure_app(), parent)) {}
};

}  // namespace qt_face
