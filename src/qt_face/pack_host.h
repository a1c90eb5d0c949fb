// The pack container: keeps pack requests in order and lays them out as full-width slots and rows.
#pragma once

#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>
#include <vector>

#include "qt_face/mouse_press_hook.h"
#include "qt_face/packable.h"

namespace qt_face {

struct FrameOptions {
    QString fg_color{};      // background; empty or "transparent": none painted, border included
    int corner_radius = 0;
    int border_width = 0;  // border pen width, and the layout's margin on every side
    QString border_color{};
    int height = 0;        // when not 0: fixed height
};

class PackHost : public QWidget, public Packable, public PackAcceptor, public MousePressHook {
public:
    // `expand_height` lets the host grow vertically as well as across.
    explicit PackHost(QWidget* parent = nullptr, const FrameOptions& options = {}, bool expand_height = false);
    using Packable::destroy;

    void accept_pack(Packable& widget, const PackOptions& options) override;
    // Drops every request of `widget`, then detaches and deletes it: removal is destruction.
    void remove_widget(Packable& widget);
    // The widget of each request, in pack order (twice for a widget packed twice).
    std::vector<Packable*> winfo_children() const;
    // Border colour, border width at least 1; the layout's margins stay.
    void set_line(const QString& colour);

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void destroy_packed_children() override;

private:
    struct Request {
        QPointer<QWidget> widget;  // gone when deleted by other means; skipped then
        Packable* face;
        PackOptions options;
    };

    void _rebuild();
    void _clear();
    void _rescue(QWidget* widget);
    void _add_vertical(const Request& request);
    void _add_row(std::vector<Request>::const_iterator first, std::vector<Request>::const_iterator last);
    QWidget* _pad(const Request& request, bool grow_x, bool grow_y);
    void _notify_scroll();

    std::vector<Request> _items;
    bool _rebuilding = false;
    QString _bg;
    int _radius;
    int _border_width;
    QString _border;
    QVBoxLayout* _root;
};

class CTkFrame : public PackHost {
public:
    explicit CTkFrame(QWidget* master = nullptr, const FrameOptions& options = {}) : PackHost(master, options) {}
};

}  // namespace qt_face
