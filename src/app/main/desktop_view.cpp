// The simulated desktop's screen, composed when the desktop counted a change and repainted when
// its picture differs; an idle desktop costs a count's look ten times a second.
#include "desktop_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <cstring>

#include <opencv2/imgproc.hpp>

#include "windows_keys.h"

namespace app {

DesktopView::DesktopView(sim::Desktop& desktop, KeyForwarder& keys) : desktop_(desktop), keys_(keys) {
    setWindowTitle("Simulated desktop");
    os::Rect screen = desktop_.virtual_screen();
    resize(screen.width() / 2, screen.height() / 2);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &DesktopView::refresh);
    timer->start(100);
}

namespace {

// Byte for byte; composed screens are continuous.
bool same_picture(const cv::Mat& a, const cv::Mat& b) {
    return a.size() == b.size() && a.type() == b.type() && a.isContinuous() && b.isContinuous() &&
           std::memcmp(a.data, b.data, a.total() * a.elemSize()) == 0;
}

}  // namespace

void DesktopView::refresh() {
    const std::uint64_t changes = desktop_.changes();
    if (changes == looked_at_) return;
    looked_at_ = changes;
    cv::Mat bgr = desktop_.screen();
    if (same_picture(bgr, shown_)) return;
    shown_ = bgr;
    cv::Mat rgb;
    cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
    frame_ = QImage(rgb.data, rgb.cols, rgb.rows, static_cast<int>(rgb.step), QImage::Format_RGB888).copy();
    update();
}

void DesktopView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!frame_.isNull()) painter.drawImage(rect(), frame_);
}

os::Point DesktopView::to_screen(QPointF p) const {
    os::Rect screen = desktop_.virtual_screen();
    return {screen.left + static_cast<int>(p.x() * screen.width() / std::max(1, width())),
            screen.top + static_cast<int>(p.y() * screen.height() / std::max(1, height()))};
}

void DesktopView::forward_button(QMouseEvent* event, bool down) {
    os::Point p = to_screen(event->position());
    desktop_.hardware_mouse_move(p.x, p.y);
    if (event->button() == Qt::LeftButton) desktop_.hardware_mouse_button(sim::MouseButton::Left, down);
    if (event->button() == Qt::RightButton) desktop_.hardware_mouse_button(sim::MouseButton::Right, down);
}

void DesktopView::mousePressEvent(QMouseEvent* event) { forward_button(event, true); }

void DesktopView::mouseReleaseEvent(QMouseEvent* event) { forward_button(event, false); }

void DesktopView::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & (Qt::LeftButton | Qt::RightButton))) return;
    os::Point p = to_screen(event->position());
    desktop_.hardware_mouse_move(p.x, p.y);
}

void DesktopView::forward_key(QKeyEvent* event) {
    if (const std::optional<unsigned> vk = windows_vk(*event)) keys_.forward(*event, *vk);
}

void DesktopView::keyPressEvent(QKeyEvent* event) { forward_key(event); }

void DesktopView::keyReleaseEvent(QKeyEvent* event) { forward_key(event); }

}  // namespace app
