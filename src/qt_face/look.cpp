// The application object with the face's look, and the theme calls that leave that look alone.
#include "qt_face/look.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <stdexcept>

#include "qt_face/fonts.h"

namespace qt_face {

QPalette face_palette() {
    QPalette palette;
    palette.setColor(QPalette::Window, QColor("#0A0E16"));
    palette.setColor(QPalette::WindowText, QColor("#F4EFE6"));
    palette.setColor(QPalette::Base, QColor("#1F2B42"));
    palette.setColor(QPalette::AlternateBase, QColor("#172033"));
    palette.setColor(QPalette::Text, QColor("#F4EFE6"));
    palette.setColor(QPalette::Button, QColor("#1F2B42"));
    palette.setColor(QPalette::ButtonText, QColor("#F4EFE6"));
    palette.setColor(QPalette::Highlight, QColor("#E8B86D"));
    palette.setColor(QPalette::HighlightedText, QColor("#1A1208"));
    palette.setColor(QPalette::PlaceholderText, QColor("#9AA8C2"));
    return palette;
}

QApplication* ensure_app() {
    if (QCoreApplication* existing = QCoreApplication::instance()) {
        auto* app = qobject_cast<QApplication*>(existing);
        if (!app) throw std::logic_error("the application object is not a QApplication");
        return app;
    }
    // Qt keeps references to these for the application's lifetime; none of the program's own
    // command-line arguments reach Qt.
    static int argc = 1;
    static char program[] = "vostrani-bot";
    static char* argv[] = {program, nullptr};
    auto* app = new QApplication(argc, argv);  // lives until the process ends
    install_font_substitutes();
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(face_palette());
    QApplication::setFont(QFont(QStringLiteral("Segoe UI"), 10));
    return app;
}

}  // namespace qt_face
