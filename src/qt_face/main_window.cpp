// The main window: packed children in one column, the deferred-call queue and the close protocol.
#include "qt_face/main_window.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QKeySequence>
#include <QShortcut>

#include "qt_face/look.h"

namespace qt_face {
namespace {

constexpr int pump_interval_ms = 16;

}  // namespace

CTk::CTk() : TkWindow(nullptr), _central(new QWidget), _lay(new QVBoxLayout(_central)),
             _pump(new QTimer(this)) {
    _lay->setContentsMargins(0, 0, 0, 0);
    _lay->setSpacing(0);
    setCentralWidget(_central);
    connect(_pump, &QTimer::timeout, this, [this] { _drain(); });
    _pump->start(pump_interval_ms);
}

CTk::~CTk() {
    _later->close();
}

void CTk::accept_pack(Packable& widget, const PackOptions& options) {
    _lay->setContentsMargins(options.padx.before, options.pady.before, options.padx.after, options.pady.after);
    const bool grows = options.expand || options.fill == Fill::both || options.fill == Fill::y;
    _lay->addWidget(widget.widget(), grows ? 1 : 0);
}

void CTk::configure(const WindowConfig& config) {
    const std::optional<QColor> colour = window_background(config);
    if (!colour) return;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, *colour);
    setPalette(palette);
    _central->setAutoFillBackground(true);
    _central->setPalette(palette);
}

void CTk::after(int ms, Callback func) const { _later->post(ms, std::move(func)); }

void CTk::after_idle(Callback func) const { after(0, std::move(func)); }

void CTk::_drain() { _later->drain(DeferredQueue::now()); }

void CTk::clipboard_clear() { ensure_app()->clipboard()->clear(); }

void CTk::clipboard_append(const QString& text) { ensure_app()->clipboard()->setText(text); }

void CTk::update_idletasks() {
    ensure_app();
    QApplication::processEvents();
}

void CTk::attributes(const QString& name, bool value) {
    if (name != QLatin1String("-topmost")) return;
    setWindowFlag(Qt::WindowStaysOnTopHint, value);
    show();
}

void CTk::lower() {
    // Changing a window flag hides the window; a window that was showing stays showing.
    const bool was_visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
    if (was_visible) show();
    QMainWindow::lower();
}

void CTk::lift() {
    raise();
    activateWindow();
}

void CTk::bind_all(const QString& sequence, Callback func) {
    QString key = sequence;
    while (key.startsWith(u'<') || key.startsWith(u'>')) key.remove(0, 1);
    while (key.endsWith(u'<') || key.endsWith(u'>')) key.chop(1);
    auto* shortcut = new QShortcut(QKeySequence(key, QKeySequence::PortableText), this);
    shortcut->setContext(Qt::ApplicationShortcut);
    connect(shortcut, &QShortcut::activated, this, [func = std::move(func)] { run_guarded("shortcut", func); });
}

void CTk::protocol(const QString& name, Callback func) {
    if (name == QLatin1String("WM_DELETE_WINDOW")) _on_close = std::move(func);
}

void CTk::closeEvent(QCloseEvent* event) {
    event->accept();
    if (_in_destroy) return;
    const Callback on_close = _on_close;  // the callback may register another while it runs
    run_guarded("close callback", on_close);
}

void CTk::destroy() {
    if (_in_destroy) return;
    _in_destroy = true;
    _pump->stop();
    _later->close();
    close();
    if (QCoreApplication* app = QCoreApplication::instance()) app->quit();
}

void CTk::mainloop() {
    show();
    ensure_app()->exec();
}

}  // namespace qt_face
