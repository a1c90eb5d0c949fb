// The secondary window: a dialog whose body is a pack host, first shown on the next event-loop turn.
#include "qt_face/secondary_window.h"

#include <QCloseEvent>
#include <QTimer>
#include <QVBoxLayout>


namespace qt_face {
CTkToplevel::CTkToplevel(QWidget* master)
    : TkWindow(master), _host(new PackHost(this, {}, /*expand_height=*/true)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(_host, 1);
    setAutoFillBackground(true);
    // What the creator sets in this turn is in place when the window first shows.
    QTimer::singleShot(0, this, [this] { _present(); });
}

void CTkToplevel::_present() {
    if (!_alive) return;
    show();
    raise();
    activateWindow();
}

void CTkToplevel::accept_pack(Packable& widget, const PackOptions& options) { _host->accept_pack(widget, options); }

void CTkToplevel::configure(const WindowConfig& config) {
    const std::optional<QColor> colour = window_background(config);
    if (!colour) return;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, *colour);
    palette.setColor(QPalette::Base, *colour);
    setAutoFillBackground(true);
    setPalette(palette);
}

void CTkToplevel::grab_set() { setWindowModality(Qt::WindowModal); }

void CTkToplevel::focus() {
    setFocus();
    raise();
    activateWindow();
}

void CTkToplevel::lift() {
    raise();
    activateWindow();
}

void CTkToplevel::destroy() {
    _alive = false;
    close();
    deleteLater();
}

void CTkToplevel::closeEvent(QCloseEvent* event) {
    _alive = false;
    QDialog::closeEvent(event);
}

void CTkToplevel::reject() {
    _alive = false;
    QDialog::reject();
}

}  // namespace qt_face
