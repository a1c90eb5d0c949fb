// A run worker: a thread that sets its done event on every way out.
#include "app/run/worker.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace app::run {
namespace {

std::mutex let_go_lock;
std::vector<std::shared_ptr<Event>> let_go;  // the done events of workers let go while running

void remember_let_go(std::shared_ptr<Event> done) {
    std::lock_guard guard(let_go_lock);
    std::erase_if(let_go, [](const auto& event) { return event->is_set(); });
    let_go.push_back(std::move(done));
}

}  // namespace

Worker::Worker(std::function<void()> body) : done_(std::make_shared<Event>()) {
    thread_ = std::thread([body = std::move(body), done = done_] {
        struct SetDone {
            Event& done;
            ~SetDone() { done.set(); }
        } set_done{*done};
        try {
            body();
        } catch (...) {
            // a worker's failure is its run's to report; the thread just ends
        }
    });
}

Worker::~Worker() { release(); }

Worker& Worker::operator=(Worker&& other) noexcept {
    if (this != &other) {
        release();
        thread_ = std::move(other.thread_);
        done_ = std::move(other.done_);
    }
    return *this;
}

bool Worker::alive() const { return thread_.joinable() && !done_->is_set(); }

bool Worker::on_this_thread() const { return thread_.joinable() && thread_.get_id() == std::this_thread::get_id(); }

bool Worker::wait(double seconds) const { return !thread_.joinable() || done_->wait(seconds); }

void Worker::release() noexcept {
    if (!thread_.joinable()) return;
    if (done_->is_set() && !on_this_thread()) {
        thread_.join();  // past its last step: ends at once
        return;
    }
    if (!done_->is_set()) remember_let_go(done_);
    thread_.detach();
}

bool workers_left_running() {
    std::lock_guard guard(let_go_lock);
    return std::any_of(let_go.begin(), let_go.end(), [](const auto& event) { return !event->is_set(); });
}

}  // namespace app::run
