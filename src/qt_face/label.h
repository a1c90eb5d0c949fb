// The text label: plain text, always word-wrapped, in the face's colours and fonts.
#pragma once

#include <QLabel>
#include <optional>

#include "qt_face/fonts.h"
#include "qt_face/mouse_press_hook.h"
#include "qt_face/packable.h"

namespace qt_face {

struct LabelOptions {
    QString text{};
    FontOption font{};         // absent: "Segoe UI" at 12 points
    QString text_color{};      // empty: "#F4EFE6"
    int wraplength = 0;      // accepted; the label always wraps at the width it is given
    QString justify = "left";  // accepted, no effect
    QString anchor{};          // "e": right and vertically centred; else left and top
};

struct LabelConfig {
    std::optional<QString> text{};
    std::optional<QString> text_color{};
};

class CTkLabel : public QLabel, public Packable, public MousePressHook {
public:
    explicit CTkLabel(QWidget* master = nullptr, const LabelOptions& options = {});
    using Packable::destroy;

    void configure(const LabelConfig& config);
    // "text" gives the text shown; any other key throws std::out_of_range naming the key.
    QString cget(const QString& key) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void _apply();

    QString _color;
};

}  // namespace qt_face
