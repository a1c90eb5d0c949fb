// A run worker: a thread that sets its done event on every way out. A worker is never waited for
// without a time-out, and never holds the process open: one still running when its owner lets go
// of it is detached.
#pragma once

#include <functional>
#include <memory>
#include <thread>

#include "app/run/event.h"

namespace app::run {

class Worker {
public:
    Worker() = default;
    // Starts `body` on a thread of its own; an error escaping it ends the thread quietly.
    explicit Worker(std::function<void()> body);
    // A thread still running is let go (see workers_left_running); a finished one is joined.
    ~Worker();
    Worker(Worker&& other) noexcept = default;
    Worker& operator=(Worker&& other) noexcept;

    bool alive() const;
    bool on_this_thread() const;
    // Waits at most `seconds` for the body to end; whether it ended.
    bool wait(double seconds) const;

private:
    void release() noexcept;

    std::thread thread_;
    std::shared_ptr<Event> done_;
};

// Whether a worker that was let go while it ran is still running: it may hold a key or a button.
bool workers_left_running();

}  // namespace app::run
