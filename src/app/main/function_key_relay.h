// F6 to F12 pressed in any window of the program reach the simulated desktop as the hardware's,
// and still reach the window: the global hotkeys then work whichever of the program's windows
// has the keyboard, as they do on Windows.
#pragma once

#include <QObject>
#include <QPointer>

#include "key_forwarder.h"

namespace app {

class FunctionKeyRelay : public QObject {
public:
    // Watches every key of the application; the desktop view, which forwards all its keys itself,
    // is left out.
    FunctionKeyRelay(KeyForwarder& keys, QWidget* desktop_view);
    ~FunctionKeyRelay() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyForwarder& keys_;
    QPointer<QWidget> view_;
};

}  // namespace app
