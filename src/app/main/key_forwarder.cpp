// A held key's repeats reach the desktop as repeated key-downs, as a keyboard sends them.
#include "key_forwarder.h"

#include <QKeyEvent>

namespace app {
namespace {

// The repeat's press follows its release at once; this leaves room for a busy event loop.
constexpr int kRepeatPressMs = 100;

}  // namespace

KeyForwarder::KeyForwarder(sim::Desktop& desktop) : desktop_(desktop) {
    let_go_timer_.setSingleShot(true);
    let_go_timer_.setInterval(kRepeatPressMs);
    QObject::connect(&let_go_timer_, &QTimer::timeout, [this] { let_go(); });
}

KeyForwarder::~KeyForwarder() { let_go(); }

void KeyForwarder::forward(const QKeyEvent& event, unsigned vk) {
    if (event.type() == QEvent::KeyRelease) {
        if (event.isAutoRepeat()) return;  // marked by Qt: the key is still held
        let_go();
        held_back_ = Release{vk, event.timestamp()};
        let_go_timer_.start();
        return;
    }
    const bool repeat = held_back_ && held_back_->vk == vk &&
                        (event.isAutoRepeat() || event.timestamp() == held_back_->timestamp);
    if (repeat) {
        held_back_.reset();  // the key never went up
        let_go_timer_.stop();
    } else {
        let_go();
    }
    desktop_.hardware_vk(vk, true);
}

void KeyForwarder::let_go() {
    let_go_timer_.stop();
    if (!held_back_) return;
    const unsigned vk = held_back_->vk;
    held_back_.reset();
    desktop_.hardware_vk(vk, false);
}

}  // namespace app
