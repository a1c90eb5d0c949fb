// The log queue and the writer a run installs as the progress sink.
#include "app/run/log_queue.h"

#include <algorithm>

namespace app::run {

void LogQueue::put(std::string item) {
    std::lock_guard guard(lock_);
    items_.push_back(std::move(item));
}

std::optional<std::string> LogQueue::take() {
    std::lock_guard guard(lock_);
    if (items_.empty()) return std::nullopt;
    std::string item = std::move(items_.front());
    items_.pop_front();
    return item;
}

std::size_t QueueWriter::write(const std::string& text) {
    if (text.empty()) return 0;
    out->put(text);
    // UTF-8: every byte but a continuation byte starts a character
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

foundation::progress::Sink queue_sink(const std::shared_ptr<LogQueue>& queue) {
    return [writer = QueueWriter(queue)](const std::string& line) mutable { writer.write(line); };
}

}  // namespace app::run
