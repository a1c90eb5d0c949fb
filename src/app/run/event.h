// An event set and cleared by hand, on which threads wait with a time-out.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace app::run {

class Event {
public:
    void set();
    void clear();
    bool is_set() const;  // takes no lock
    // Waits until the event is set or `seconds` have passed; whether it is set.
    bool wait(double seconds) const;

private:
    mutable std::mutex lock_;
    mutable std::condition_variable changed_;
    std::atomic<bool> flag_{false};  // read without the lock, so any lock may be held meanwhile
};

}  // namespace app::run
