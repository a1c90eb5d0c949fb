// One hand-shake between a run's worker and the user-interface thread.
#include "app/run/handshake.h"

#include <chrono>

namespace app::run {

bool Handshake::begin() {
    std::lock_guard guard(lock_);
    if (state_ != State::pending) return false;
    state_ = State::under_way;
    return true;
}

void Handshake::end(bool answered) {
    {
        std::lock_guard guard(lock_);
        state_ = answered ? State::answered : State::failed;
    }
    changed_.notify_all();
}

bool Handshake::wait(double seconds) {
    std::unique_lock guard(lock_);
    const auto finished = [this] { return state_ == State::answered || state_ == State::failed; };
    if (!changed_.wait_for(guard, std::chrono::duration<double>(seconds), finished)) {
        if (state_ == State::pending) {
            state_ = State::given_up;
            return false;
        }
        changed_.wait(guard, finished);  // under way: the worker waits for its end
    }
    return state_ == State::answered;
}

}  // namespace app::run
