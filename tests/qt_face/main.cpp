// Test entry point: the face's application object exists before any test builds a widget.
#include <gtest/gtest.h>

#include <QString>
#include <QtGlobal>

#include "qt_face/look.h"

namespace {

QtMessageHandler qt_default_handler = nullptr;

// The offscreen platform says this for every window it shows; nothing else is hidden.
void quiet_offscreen_notes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("does not support propagateSizeHints"))) return;
    qt_default_handler(type, context, message);
}

}  // namespace

// Read by the leak checker of sanitizer builds: the system font library keeps caches for the life
// of the process, which are not leaks of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

int main(int argc, char** argv) {
    // Listing and running the tests needs no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qt_default_handler = qInstallMessageHandler(quiet_offscreen_notes);
    testing::InitGoogleTest(&argc, argv);
    qt_face::ensure_app();
    // A window closed inside one test's event loop must not post a quit that ends a later test's loop.
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
