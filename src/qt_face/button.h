// The push button: a styled Qt button that runs a command on every click.
#pragma once

#include <QPushButton>
#include <optional>

#include "qt_face/callback_guard.h"
#include "qt_face/fonts.h"
#include "qt_face/packable.h"

namespace qt_face {

struct ButtonOptions {
    QString text{};
    int width = 0;   // when not 0: fixed width, at least the caption's
    int height = 0;  // the height is always fixed: at least the font's line height plus 6
    FontOption font{};  // absent: "Segoe UI" at 12 points
    QString fg_color = "#1F2B42";
    QString hover_color{};  // empty: fg_color
    QString text_color = "#F4EFE6";
    int corner_radius = 8;
    int border_width = 0;
    QString border_color{};  // empty: fg_color
    Callback command{};
};

struct ButtonConfig {
    std::optional<QString> text{};  // the fixed width, if any, stays
    std::optional<QString> fg_color{};
    std::optional<QString> hover_color{};
    std::optional<QString> text_color{};
    Callback command{};  // when set: replaces the command, so a click runs only this one
};

class CTkButton : public QPushButton, public Packable {
public:
    explicit CTkButton(QWidget* master = nullptr, const ButtonOptions& options = {});
    using Packable::destroy;

    void configure(const ButtonConfig& config);

private:
    void _connect(Callback command);
    void _apply();

    QString _fg;
    QString _hover;
    QString _text;
    int _radius;
    int _border_width;
    QString _border;
};

}  // namespace qt_face
