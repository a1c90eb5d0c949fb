// The set-up dialog drawn with Qt widgets in the set-up look.
#include "input/setup_dialog.h"

#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>
#include <mutex>

namespace input::setup {

namespace {

std::mutex observer_lock;
DialogObserver observer;

QFont face_font(int pixels, bool bold) {
    QFont font("Segoe UI");
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QLabel* label(const char* name, const std::string& text, int pixels, bool bold, const char* colour) {
    auto* shown = new QLabel(QString::fromStdString(text));
    shown->setObjectName(name);
    shown->setFont(face_font(pixels, bold));
    shown->setStyleSheet(QString("color: %1;").arg(colour));
    shown->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return shown;
}

// Dialogs come before the main window, possibly before anything made the application object.
std::unique_ptr<QApplication> application_if_missing() {
    if (QApplication::instance() != nullptr) return nullptr;
    static int argc = 1;
    static char name[] = "vostrani-bot";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}

}  // namespace

void dialog(const std::string& title, const std::string& body, const std::string& button, int height) {
    const auto own_application = application_if_missing();

    QDialog window;
    window.setWindowTitle(QString::fromStdString(title));
    window.setModal(true);
    window.setFixedSize(480, height);
    window.setStyleSheet("QDialog { background-color: #0A0E16; }");

    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(24, 22, 24, 0);
    layout->setSpacing(0);

    layout->addWidget(label("heading", title, 18, true, "#F4EFE6"));
    layout->addSpacing(8);
    QLabel* text = label("body", body, 13, false, "#9AA8C2");
    text->setWordWrap(true);
    text->setFixedWidth(420);
    layout->addWidget(text);
    layout->addSpacing(22);

    auto* close = new QPushButton(QString::fromStdString(button));
    close->setObjectName("button");
    close->setFont(face_font(13, false));
    close->setFixedHeight(38);
    close->setCursor(Qt::PointingHandCursor);
    close->setStyleSheet(
        "QPushButton { background-color: #E8B86D; color: #1A1208; border: none; border-radius: 6px; }"
        "QPushButton:hover { background-color: #F0C98A; }");
    QObject::connect(close, &QPushButton::clicked, &window, &QDialog::accept);
    layout->addWidget(close);
    layout->addSpacing(22);
    layout->addStretch(1);

    DialogObserver watching;
    {
        std::lock_guard lock(observer_lock);
        watching = observer;
    }
    if (watching) watching(window);
    window.exec();
}

DialogObserver set_dialog_observer(DialogObserver replacement) {
    std::lock_guard lock(observer_lock);
    std::swap(observer, replacement);
    return replacement;
}

}  // namespace input::setup
