// The deferred-call queue: any thread posts, the user-interface thread drains in order of posting.
#pragma once

#include <cstddef>
#include <deque>
#include <mutex>

#include "qt_face/callback_guard.h"

namespace qt_face {

class DeferredQueue {
public:
    // Seconds on the monotonic clock that deadlines are measured on.
    static double now();

    // Queues `func` to run once `ms` milliseconds have passed (a negative delay counts as 0).
    // Any thread, never blocks; an empty func, or a post after close(), queues nothing.
    void post(int ms, Callback func);

    // One pass, on the user-interface thread: runs, in order of posting, every item queued before
    // the pass whose deadline is at or before `now`; the rest stay queued ahead of anything posted
    // meanwhile, so the queue keeps the order of posting.
    void drain(double now);

    // Nothing runs after the pass under way (or, outside a pass, from now on); later posts are dropped.
    void close();

    bool closed() const;
    std::size_t size() const;

private:
    struct Item {
        double deadline;
        Callback func;
    };
    void discard_all();

    mutable std::mutex mutex_;
    std::deque<Item> items_;
    bool closed_ = false;
};

}  // namespace qt_face
