// A window that shows the simulated desktop as its screen looks now, so a person can watch
// the tool work; clicks and keys in it reach the desktop as the hardware's.
#pragma once

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <optional>

#include <opencv2/core.hpp>

#include "key_forwarder.h"
#include "sim/desktop.h"

namespace app {

class DesktopView : public QWidget {
public:
    // Keys typed in the view go to the desktop through `keys`.
    DesktopView(sim::Desktop& desktop, KeyForwarder& keys);

    // Composes the desktop's screen only when the desktop counted a change, and repaints only when
    // the picture differs; ten times a second by the view's own timer.
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    os::Point to_screen(QPointF widget_point) const;
    void forward_button(QMouseEvent* event, bool down);
    void forward_key(QKeyEvent* event);

    sim::Desktop& desktop_;
    KeyForwarder& keys_;
    std::optional<std::uint64_t> looked_at_;  // the desktop's change count when last composed
    cv::Mat shown_;  // the screen as last painted, BGR
    QImage frame_;
};

}  // namespace app
