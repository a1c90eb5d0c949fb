// An event set and cleared by hand, on which threads wait with a time-out.
#include "app/run/event.h"

#include <chrono>

namespace app::run {

void Event::set() {
    {
        std::lock_guard guard(lock_);
        flag_ = true;
    }
    changed_.notify_all();
}

void Event::clear() {
    std::lock_guard guard(lock_);
    flag_ = false;
}

bool Event::is_set() const { return flag_; }

bool Event::wait(double seconds) const {
    std::unique_lock guard(lock_);
    if (seconds <= 0) return flag_;
    return changed_.wait_for(guard, std::chrono::duration<double>(seconds), [this] { return flag_.load(); });
}

}  // namespace app::run
