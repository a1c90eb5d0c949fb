// The deferred-call queue: any thread posts, the user-interface thread drains in order of posting.
#include "qt_face/deferred_queue.h"

#include <QDeadlineTimer>
#include <algorithm>
#include <iterator>
#include <utility>

namespace qt_face {

double DeferredQueue::now() {
    return static_cast<double>(QDeadlineTimer::current(Qt::PreciseTimer).deadlineNSecs()) / 1e9;
}

void DeferredQueue::post(int ms, Callback func) {
    if (!func) return;
    const double deadline = now() + std::max(ms, 0) / 1000.0;
    std::unique_lock lock(mutex_);
    if (closed_) {
        lock.unlock();  // the callback's captures are released outside the lock
        return;
    }
    items_.push_back({deadline, std::move(func)});
}

void DeferredQueue::drain(double now) {
    std::deque<Item> taken;
    {
        std::scoped_lock lock(mutex_);
        if (closed_) return;
        taken.swap(items_);
    }
    // Items posted while this pass runs land in items_ and wait for the next pass; a close() during
    // the pass empties items_ but lets the due items already taken run.
    std::deque<Item> pending;
    for (Item& item : taken) {
        if (item.deadline <= now) {
            run_guarded("deferred call", item.func);
        } else {
            pending.push_back(std::move(item));
        }
    }
    {
        // Not yet due, yet posted before anything that came during the pass: they stay ahead.
        std::scoped_lock lock(mutex_);
        items_.insert(items_.begin(), std::make_move_iterator(pending.begin()), std::make_move_iterator(pending.end()));
    }
    if (closed()) discard_all();
}

void DeferredQueue::close() {
    {
        std::scoped_lock lock(mutex_);
        closed_ = true;
    }
    discard_all();
}

bool DeferredQueue::closed() const {
    std::scoped_lock lock(mutex_);
    return closed_;
}

std::size_t DeferredQueue::size() const {
    std::scoped_lock lock(mutex_);
    return items_.size();
}

void DeferredQueue::discard_all() {
    std::deque<Item> dropped;
    std::scoped_lock lock(mutex_);
    dropped.swap(items_);
    // `dropped` is destroyed after the lock is released (declared first, destroyed last).
}

}  // namespace qt_face
