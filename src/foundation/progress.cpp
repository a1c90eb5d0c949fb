// The process-wide progress sink and the standard-stream default behind it.
#include "foundation/progress.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>

namespace foundation::progress {
namespace {

std::mutex sink_mutex;
std::shared_ptr<const Sink> installed;  // null: the standard streams

std::mutex stream_mutex;  // keeps lines of different threads whole

// The sink is copied out and called without the lock, so a sink may itself write progress or
// swap sinks, and a slow sink never holds up the thread that swaps.
std::shared_ptr<const Sink> current() {
    std::lock_guard lock(sink_mutex);
    return installed;
}

void write_to(std::FILE* stream, const std::string& text) {
    std::lock_guard lock(stream_mutex);
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

void emit(std::FILE* fallback, const std::string& text) {
    if (auto sink = current()) {
        (*sink)(text);
    } else {
        write_to(fallback, text);
    }
}

std::shared_ptr<const Sink> stored(Sink sink) {
    return sink ? std::make_shared<const Sink>(std::move(sink)) : nullptr;
}

std::shared_ptr<const Sink> exchange_installed(std::shared_ptr<const Sink> next) {
    std::lock_guard lock(sink_mutex);
    return std::exchange(installed, std::move(next));
}

}  // namespace

void line(const std::string& text) { emit(stdout, text); }

void error_line(const std::string& text) { emit(stderr, text); }

Sink set_sink(Sink sink) {
    auto previous = exchange_installed(stored(std::move(sink)));
    return previous ? *previous : Sink{};
}

ScopedSink::ScopedSink(Sink sink) : previous_(exchange_installed(stored(std::move(sink)))) {}

ScopedSink::~ScopedSink() { exchange_installed(std::move(previous_)); }

}  // namespace foundation::progress
