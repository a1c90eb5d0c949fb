// The stand-in for starting programs (PowerShell, the driver installer): every start is
// recorded and answered from a script; nothing is really run.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "os/process_start.h"

namespace sim {

class ProcessRunner {
public:
    struct Call {
        std::string program;
        std::vector<std::string> args;
        std::uint32_t creation_flags = 0;
    };
    // Answers one start: an output, or empty for a program that cannot be started.
    using Script = std::function<std::optional<os::ProcessOutput>(const Call&)>;

    // Scripts the program whose file name (the last path component, compared without regard
    // to letter case) is `file_name`, such as "powershell.exe". A later script replaces it.
    void script(const std::string& file_name, Script answer);
    // Shorthand: every start of `file_name` ends with this output.
    void script_result(const std::string& file_name, os::ProcessOutput output);

    // What run_process does: records the call, then answers it. An unscripted program cannot
    // be started (empty, last error ERROR_FILE_NOT_FOUND).
    std::optional<os::ProcessOutput> run(const Call& call);
    std::vector<Call> calls() const;

private:
    mutable std::mutex lock_;
    std::vector<std::pair<std::string, Script>> scripts_;
    std::vector<Call> calls_;
};

}  // namespace sim
