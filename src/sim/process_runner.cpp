// The scripted stand-in for starting programs, and run_process that goes through it.
#include "sim/process_runner.h"

#include "os/types.h"
#include "sim/desktop.h"

namespace sim {
namespace {

// The file name of a Windows or Linux path, in lower case (ASCII), for matching.
std::string file_key(const std::string& program) {
    std::size_t slash = program.find_last_of("\\/");
    std::string name = slash == std::string::npos ? program : program.substr(slash + 1);
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return name;
}

}  // namespace

void ProcessRunner::script(const std::string& file_name, Script answer) {
    std::string key = file_key(file_name);
    std::lock_guard guard(lock_);
    for (auto& [name, existing] : scripts_) {
        if (name == key) {
            existing = std::move(answer);
            return;
        }
    }
    scripts_.emplace_back(key, std::move(answer));
}

void ProcessRunner::script_result(const std::string& file_name, os::ProcessOutput output) {
    script(file_name, [output](const Call&) { return std::optional<os::ProcessOutput>(output); });
}

std::optional<os::ProcessOutput> ProcessRunner::run(const Call& call) {
    std::string key = file_key(call.program);
    Script answer;
    {
        std::lock_guard guard(lock_);
        calls_.push_back(call);
        for (const auto& [name, script] : scripts_) {
            if (name == key) answer = script;
        }
    }
    if (!answer) {
        os::set_last_error(os::ERROR_FILE_NOT_FOUND);
        return std::nullopt;
    }
    // The script runs outside the lock, so it may look at the calls; a script that fails a
    // start without naming an error reports the file as not found.
    os::set_last_error(os::ERROR_SUCCESS);
    std::optional<os::ProcessOutput> output = answer(call);
    if (!output && os::get_last_error() == os::ERROR_SUCCESS) os::set_last_error(os::ERROR_FILE_NOT_FOUND);
    return output;
}

std::vector<ProcessRunner::Call> ProcessRunner::calls() const {
    std::lock_guard guard(lock_);
    return calls_;
}

}  // namespace sim

namespace os {

std::optional<ProcessOutput> run_process(const std::string& program, const std::vector<std::string>& args,
                                         std::uint32_t creation_flags) {
    return sim::current_desktop().runner().run({program, args, creation_flags});
}

}  // namespace os
