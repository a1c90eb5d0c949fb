// The check box and the switch: one self-painted Qt check box, read and set without its command.
#pragma once

#include <QCheckBox>
#include <optional>

#include "qt_face/callback_guard.h"
#include "qt_face/fonts.h"
#include "qt_face/packable.h"

namespace qt_face {

struct CheckBoxOptions {
    QString text{};
    FontOption font{};  // absent: "Segoe UI" at 12 points
    QString text_color = "#F4EFE6";
    QString fg_color = "#E8B86D";  // fill and outline of the checked box
    Callback command{};  // runs on every change but those made by select() and deselect()
    int width = 0;     // when not 0: minimum width
    // Accepted, no effect.
    QString hover_color{};
    QString checkmark_color{};
    QString border_color{};
};

struct SwitchOptions {
    QString text{};
    FontOption font{};
    QString text_color = "#F4EFE6";
    Callback command{};
    // Accepted, no effect: the switch's colours and width are its own.
    int width = 0;
    QString fg_color{};
    QString progress_color{};
    QString button_color{};
    QString button_hover_color{};
};

struct CheckConfig {
    std::optional<QString> text{};
    Callback command{};  // when set: replaces the command; a command is never removed
};

class CTkCheckBox : public QCheckBox, public Packable {
public:
    explicit CTkCheckBox(QWidget* master = nullptr, const CheckBoxOptions& options = {});
    using Packable::destroy;

    void configure(const CheckConfig& config);
    int get() const { return isChecked() ? 1 : 0; }
    // Set the state without running the command.
    void select();
    void deselect();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The whole widget takes clicks, the painted mark included.
    bool hitButton(const QPoint& pos) const override;

    bool _switch = false;

private:
    void _bind();
    void _fire();
    void _apply();
    int _mark_width() const { return _switch ? 40 : 18; }
    void _paint_check(QPainter& painter) const;
    void _paint_switch(QPainter& painter) const;

    Callback _command;
    QMetaObject::Connection _binding;
    QString _fg;
    QString _text;
};

class CTkSwitch : public CTkCheckBox {
public:
    explicit CTkSwitch(QWidget* master = nullptr, const SwitchOptions& options = {});
};

}  // namespace qt_face
