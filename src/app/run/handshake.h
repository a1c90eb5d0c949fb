// One hand-shake between a run's worker and the user-interface thread: the worker posts a callback
// and waits for it with a time-out. A callback reached after the worker gave up does nothing; a
// callback under way when the time-out falls is waited for to its end, so the two threads never
// drive the game or write the options at the same time.
#pragma once

#include <condition_variable>
#include <mutex>

namespace app::run {

class Handshake {
public:
    // User-interface thread, first in the callback: whether to go on (false once given up).
    bool begin();
    // User-interface thread, last in the callback on every way out: answered, or failed part way.
    void end(bool answered = true);
    // Worker: waits at most `seconds`, then for a callback still under way; whether it answered.
    bool wait(double seconds);

private:
    enum class State { pending, under_way, answered, failed, given_up };

    std::mutex lock_;
    std::condition_variable changed_;
    State state_ = State::pending;
};

}  // namespace app::run
