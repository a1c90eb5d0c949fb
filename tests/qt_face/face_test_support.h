// Shared helpers of the face's tests: a packable block of known size, event-loop turns, geometry.
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include "qt_face/packable.h"

namespace qt_face::testing_support {

// A packable widget with a fixed size hint, so layouts give predictable geometry.
class Block : public QWidget, public Packable {
public:
    explicit Block(QWidget* parent, QSize hint = {40, 20}) : QWidget(parent), Packable(this), _hint(hint) {}
    using Packable::destroy;
    QSize sizeHint() const override { return _hint; }

private:
    QSize _hint;
};

// Runs pending events, deferred deletions included.
inline void turn_event_loop() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Where `widget` lies in `ancestor`'s coordinates.
inline QRect rect_in(const QWidget* widget, const QWidget* ancestor) {
    return {widget->mapTo(ancestor, QPoint(0, 0)), widget->size()};
}

}  // namespace qt_face::testing_support
