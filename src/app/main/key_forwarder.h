// Keys of the program's windows handed to the simulated desktop as a keyboard gives them: a held
// key repeats its key-down and goes up once. The X window system tells a held key's repeats as a
// release and a press with one timestamp, which Qt does not always mark as repeats, so a release
// waits a moment for such a press before it reaches the desktop.
#pragma once

#include <QTimer>

#include <optional>

#include "sim/desktop.h"

class QKeyEvent;

namespace app {

class KeyForwarder {
public:
    explicit KeyForwarder(sim::Desktop& desktop);
    // A release still held back reaches the desktop: no key is left down.
    ~KeyForwarder();
    KeyForwarder(const KeyForwarder&) = delete;
    KeyForwarder& operator=(const KeyForwarder&) = delete;

    // A key press or release of a Qt window, for the key's virtual key.
    void forward(const QKeyEvent& event, unsigned vk);

private:
    void let_go();

    struct Release {
        unsigned vk;
        quint64 timestamp;
    };
    sim::Desktop& desktop_;
    std::optional<Release> held_back_;
    QTimer let_go_timer_;
};

}  // namespace app
