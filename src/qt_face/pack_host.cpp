// The pack container: keeps pack requests in order and lays them out as full-width slots and rows.
#include "qt_face/pack_host.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPen>
#include <QScopeGuard>
#include <algorithm>

#include "qt_face/page_scroll.h"

namespace qt_face {
namespace {

bool in_row(Side side) { return side == Side::left || side == Side::right; }

bool grows_across(const PackOptions& options) {
    return options.expand || options.fill == Fill::x || options.fill == Fill::both;
}

// The wrapper's layout: a box layout puts a widget narrower than its cell at the cell's left
// edge; pack centres it.
class PadLayout : public QVBoxLayout {
public:
    using QVBoxLayout::QVBoxLayout;

    void setGeometry(const QRect& rect) override {
        QVBoxLayout::setGeometry(rect);
        QLayoutItem* item = count() > 0 ? itemAt(0) : nullptr;
        if (!item || !item->widget()) return;
        const QRect inner = rect.marginsRemoved(contentsMargins());
        QRect placed = item->geometry();
        if (placed.width() >= inner.width()) return;
        placed.moveLeft(inner.left() + (inner.width() - placed.width()) / 2);
        item->setGeometry(placed);
    }
};

// Holds one request's widget inside that request's padding.
class PadWrapper : public QWidget {
public:
    PadWrapper(const PackOptions& options, bool grow_x, bool grow_y)
        : _left(options.padx.before), _right(options.padx.after),
          _top(options.pady.before), _bottom(options.pady.after) {
        setObjectName(QStringLiteral("pad"));
        setAutoFillBackground(false);
        setStyleSheet(QStringLiteral("QWidget#pad { background: transparent; }"));
        setSizePolicy(grow_x ? QSizePolicy::Expanding : QSizePolicy::Preferred,
                      grow_y ? QSizePolicy::Expanding : QSizePolicy::Minimum);
        auto* layout = new PadLayout(this);
        layout->setContentsMargins(_left, _top, _right, _bottom);
        layout->setSpacing(0);
    }

    bool hasHeightForWidth() const override {
        const QWidget* held = held_widget();
        return held && held->hasHeightForWidth();
    }

    int heightForWidth(int width) const override {
        const QWidget* held = held_widget();
        if (!held) return QWidget::heightForWidth(width);
        const int inner = std::max(0, width - _left - _right);
        const int height = held->hasHeightForWidth() ? held->heightForWidth(inner) : held->sizeHint().height();
        return height + _top + _bottom;
    }

private:
    const QWidget* held_widget() const {
        const QLayoutItem* item = layout()->count() > 0 ? layout()->itemAt(0) : nullptr;
        return item ? item->widget() : nullptr;
    }

    int _left, _right, _top, _bottom;
};

QWidget* make_row() {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("row"));
    row->setAutoFillBackground(false);
    row->setStyleSheet(QStringLiteral("QWidget#row { background: transparent; }"));
    row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->setSpacing(8);
    return row;
}

}  // namespace

PackHost::PackHost(QWidget* parent, const FrameOptions& options, bool expand_height)
    : QWidget(parent),
      Packable(this),
      _bg(options.fg_color == QLatin1String("transparent") ? QString() : options.fg_color),
      _radius(options.corner_radius),
      _border_width(options.border_width),
      _border(options.border_color),
      _root(new QVBoxLayout(this)) {
    _root->setContentsMargins(_border_width, _border_width, _border_width, _border_width);
    _root->setSpacing(6);
    setAutoFillBackground(false);
    if (options.height != 0) setFixedHeight(options.height);
    setSizePolicy(QSizePolicy::Expanding, expand_height ? QSizePolicy::Expanding : QSizePolicy::Minimum);
}

void PackHost::accept_pack(Packable& widget, const PackOptions& options) {
    widget._pack_host = this;
    _items.push_back({widget.widget(), &widget, options});
    _rebuild();
}

void PackHost::remove_widget(Packable& widget) {
    std::erase_if(_items, [&](const Request& request) { return request.face == &widget; });
    widget._pack_host = nullptr;
    widget.widget()->setParent(nullptr);
    widget.widget()->deleteLater();
    if (winfo_exists() && !_rebuilding) _rebuild();
}

std::vector<Packable*> PackHost::winfo_children() const {
    std::vector<Packable*> children;
    for (const Request& request : _items) {
        if (request.widget) children.push_back(request.face);
    }
    return children;
}

void PackHost::set_line(const QString& colour) {
    _border = colour;
    _border_width = std::max(_border_width, 1);
    update();
}

void PackHost::destroy_packed_children() {
    const std::vector<Request> packed = _items;
    for (const Request& request : packed) {
        if (request.widget) request.face->destroy();
    }
}

void PackHost::_rebuild() {
    if (_rebuilding) return;
    _rebuilding = true;
    const auto done = qScopeGuard([this] { _rebuilding = false; });
    _clear();
    std::erase_if(_items, [](const Request& request) { return !request.widget; });
    for (auto first = _items.cbegin(); first != _items.cend();) {
        if (!in_row(first->options.side)) {
            _add_vertical(*first++);
            continue;
        }
        auto last = std::find_if(first, _items.cend(), [](const Request& r) { return !in_row(r.options.side); });
        _add_row(first, last);
        first = last;
    }
    _root->activate();
    updateGeometry();
    _notify_scroll();
}

void PackHost::_clear() {
    while (QLayoutItem* item = _root->takeAt(0)) {
        if (QWidget* slot = item->widget()) _rescue(slot);
        delete item;
    }
}

void PackHost::_rescue(QWidget* widget) {
    if (QLayout* layout = widget->layout()) {
        while (QLayoutItem* item = layout->takeAt(0)) {
            if (QWidget* child = item->widget()) {
                if (dynamic_cast<Packable*>(child)) {
                    child->setParent(this);  // waits here, outside any layout, for its new wrapper
                } else {
                    _rescue(child);
                }
            }
            delete item;
        }
    }
    widget->setParent(nullptr);
    widget->deleteLater();
}

void PackHost::_add_vertical(const Request& request) {
    const bool grow_y = request.options.fill == Fill::y || request.options.fill == Fill::both || request.options.expand;
    _root->addWidget(_pad(request, true, grow_y), grow_y ? 1 : 0);
}

void PackHost::_add_row(std::vector<Request>::const_iterator first, std::vector<Request>::const_iterator last) {
    QWidget* row = make_row();
    auto* layout = static_cast<QHBoxLayout*>(row->layout());
    const auto add = [&](const Request& request) {
        const bool grows = grows_across(request.options);
        layout->addWidget(_pad(request, grows, false), grows ? 1 : 0);
    };
    for (auto it = first; it != last; ++it) {
        if (it->options.side != Side::right) add(*it);
    }
    if (std::none_of(first, last, [](const Request& r) { return grows_across(r.options); })) layout->addStretch(1);
    for (auto it = last; it != first;) {
        if ((--it)->options.side == Side::right) add(*it);
    }
    _root->addWidget(row, 0);
}

QWidget* PackHost::_pad(const Request& request, bool grow_x, bool grow_y) {
    auto* wrapper = new PadWrapper(request.options, grow_x, grow_y);
    request.widget->setParent(wrapper);
    wrapper->layout()->addWidget(request.widget);
    return wrapper;
}

void PackHost::_notify_scroll() {
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* page = dynamic_cast<PageScroll*>(ancestor)) {
            page->schedule_fit();
            return;
        }
    }
}

bool PackHost::hasHeightForWidth() const {
    return layout() && layout()->hasHeightForWidth();
}

int PackHost::heightForWidth(int width) const {
    return layout() ? _root->heightForWidth(width) : sizeHint().height();
}

void PackHost::paintEvent(QPaintEvent*) {
    if (_bg.isEmpty()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!_border.isEmpty() && _border_width != 0) {
        painter.setPen(QPen(QColor(_border), _border_width));
    } else {
        painter.setPen(Qt::NoPen);
    }
    painter.setBrush(QColor(_bg));
    QRect area = rect();
    if (_border_width != 0) {
        const int inset = _border_width / 2;
        area.adjust(inset, inset, -inset, -inset);
    }
    painter.drawRoundedRect(area, _radius, _radius);
}

void PackHost::mousePressEvent(QMouseEvent* event) {
    if (!run_mouse_press(event)) QWidget::mousePressEvent(event);
}

}  // namespace qt_face
