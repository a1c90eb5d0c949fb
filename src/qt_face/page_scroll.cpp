// The vertically scrolling page: its content is as wide as the view and as tall as it needs.
#include "qt_face/page_scroll.h"

#include <QLayout>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

namespace qt_face {
namespace {

constexpr int narrowest_fit = 80;
constexpr int settle_slack = 2;
constexpr int extra_passes = 4;

}  // namespace

PageScroll::PageScroll(QWidget* master, const QString& bg)
    : QScrollArea(master), Packable(this), content(new PackHost(nullptr, {.fg_color = bg})) {
    setWidget(content);
    setWidgetResizable(false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Window, QColor(bg));
    viewport()->setPalette(palette);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { background: #0A0E16; width: 10px; margin: 0; }"
        "QScrollBar::handle:vertical { background: #3A4D6B; border-radius: 4px; min-height: 28px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }"));
}

void PageScroll::schedule_fit() {
    _fit_passes = 0;
    QTimer::singleShot(0, this, [this] { fit(); });
}

int PageScroll::_content_height(int width) const {
    QLayout* layout = content->layout();
    if (layout) {
        layout->invalidate();
        layout->activate();
    }
    // A wrapped label's size hints are measured at a width of its own choosing and overstate
    // its height at this width: with wrapped text inside, its height for this width decides.
    int height = 0;
    if (layout && content->hasHeightForWidth()) {
        height = std::max(content->heightForWidth(width), layout->minimumHeightForWidth(width));
    } else {
        height = std::max(content->sizeHint().height(), content->minimumSizeHint().height());
    }
    return std::max(height, 1);
}

void PageScroll::fit() {
    if (_fitting) return;
    _fitting = true;
    const auto done = qScopeGuard([this] { _fitting = false; });
    const int width = viewport()->width();
    if (width < narrowest_fit) return;
    content->setFixedWidth(width);
    const int height = _content_height(width);
    if (content->height() != height) content->setFixedHeight(height);
    const int settled = _content_height(width);
    if (settled > height + settle_slack && _fit_passes < extra_passes) {
        ++_fit_passes;
        QTimer::singleShot(0, this, [this] { fit(); });
    } else {
        _fit_passes = 0;
    }
}

void PageScroll::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    fit();
}

void PageScroll::showEvent(QShowEvent* event) {
    QScrollArea::showEvent(event);
    fit();
}

}  // namespace qt_face
