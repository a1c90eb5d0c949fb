// Clipboard, message boxes and the open action of the simulated desktop, shown by Qt.
#include "qt_host.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QMessageBox>
#include <QThread>
#include <QUrl>

#include "os/system.h"

namespace app {
namespace {

// Runs `work` on the user-interface thread and waits for it.
template <class Work>
auto on_ui_thread(Work work) {
    using Result = decltype(work());
    if (QThread::currentThread() == qApp->thread()) return work();
    Result result{};
    QMetaObject::invokeMethod(qApp, [&] { result = work(); }, Qt::BlockingQueuedConnection);
    return result;
}

}  // namespace

bool QtHost::set_clipboard_text(const std::string& text) {
    return on_ui_thread([&] {
        QApplication::clipboard()->setText(QString::fromStdString(text));
        return true;
    });
}

std::optional<std::string> QtHost::get_clipboard_text() {
    return on_ui_thread([] { return std::optional<std::string>(QApplication::clipboard()->text().toStdString()); });
}

int QtHost::message_box(os::Hwnd, const std::string& text, const std::string& caption, unsigned type) {
    return on_ui_thread([&] {
        auto icon = (type & 0xF0) == os::MB_ICONWARNING ? QMessageBox::Warning : QMessageBox::Information;
        QMessageBox box(icon, QString::fromStdString(caption), QString::fromStdString(text), QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return os::IDOK;
    });
}

bool QtHost::open_path(const std::string& path) {
    return on_ui_thread([&] { return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path))); });
}

}  // namespace app
