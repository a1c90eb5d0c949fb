// The log queue: the text a run writes on any thread, on its way to the log view; and the writer
// that a run installs as the process's progress sink for its duration.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "foundation/progress.h"

namespace app::run {

// First in, first out, without a bound; any thread puts, the pump alone takes.
class LogQueue {
public:
    void put(std::string item);
    // The oldest item, or none when the queue is empty; never waits.
    std::optional<std::string> take();

private:
    std::mutex lock_;
    std::deque<std::string> items_;
};

// Puts every text written to it on the queue as one item, unchanged.
class QueueWriter {
public:
    explicit QueueWriter(std::shared_ptr<LogQueue> queue) : out(std::move(queue)) {}
    // Queues a text that is not empty; its length in characters.
    std::size_t write(const std::string& text);
    // Nothing to do: an item is on the queue the moment it is written.
    void flush() {}

    std::shared_ptr<LogQueue> out;
};

// A progress sink writing each line through a QueueWriter; it shares the queue.
foundation::progress::Sink queue_sink(const std::shared_ptr<LogQueue>& queue);

}  // namespace app::run
