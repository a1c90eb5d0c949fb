// The vertically scrolling page: its content is as wide as the view and as tall as it needs.
#pragma once

#include <QScrollArea>

#include "qt_face/pack_host.h"
#include "qt_face/packable.h"

namespace qt_face {

class PageScroll : public QScrollArea, public Packable {
public:
    explicit PageScroll(QWidget* master = nullptr, const QString& bg = "#0A0E16");
    using Packable::destroy;

    // Holds the page's children: create them with it as master and pack them there.
    PackHost* const content;

    QSize sizeHint() const override { return {200, 200}; }
    QSize minimumSizeHint() const override { return {0, 0}; }

    // Wheel scrolling is the scroll area's own; this only schedules a re-fit.
    template <class... Ignored>
    void bind_wheel(const Ignored&...) { schedule_fit(); }

    // Runs fit() once on the next turn of the event loop.
    void schedule_fit();
    // Content width := the viewport's width (from 80 pixels on); height := what the content needs
    // there; up to 4 more passes while the content keeps measuring more than 2 pixels taller.
    void fit();
    int _content_height(int width) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool _fitting = false;
    int _fit_passes = 0;
};

}  // namespace qt_face
