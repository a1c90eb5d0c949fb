// Progress lines: one process-wide sink that a run connects to the main window's log queue.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace foundation::progress {

// Receives one line, without its line break. An empty Sink stands for the standard streams.
using Sink = std::function<void(const std::string&)>;

// One progress line: to the installed sink, else to standard output, flushed at once.
void line(const std::string& text);
// One error line: to the installed sink (a run logs both streams), else to standard error.
void error_line(const std::string& text);

// Installs `sink` and returns the one it replaces. A line that began just before the swap may
// still reach the replaced sink, so a sink must own (or share) whatever it writes to.
Sink set_sink(Sink sink);

// Installs a sink for its lifetime and puts the previous one back.
class ScopedSink {
public:
    explicit ScopedSink(Sink sink);
    ~ScopedSink();
    ScopedSink(const ScopedSink&) = delete;
    ScopedSink& operator=(const ScopedSink&) = delete;

private:
    std::shared_ptr<const Sink> previous_;  // held as stored, so restoring cannot fail
};

}  // namespace foundation::progress
