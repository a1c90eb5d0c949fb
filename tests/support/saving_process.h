// Another process that saves one file over and over through the whole-file writer, for tests of
// what a save cut short leaves behind: the test program itself, started again with the file's
// path in kSavingVariable, which then saves until it is killed (saving_process.cpp).
#pragma once

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace sim_test {

inline constexpr const char* kSavingVariable = "VOSTRANI_TEST_SAVE_OVER_AND_OVER";

// The temporary files of saves of `path`: beside it, named after it, ending ".part".
inline std::set<std::filesystem::path> temporaries_of(const std::filesystem::path& path) {
    std::set<std::filesystem::path> found;
    const std::string start = path.filename().string() + ".";
    std::error_code error;
    for (std::filesystem::directory_iterator entry(path.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.starts_with(start) && name.ends_with(".part")) found.insert(entry->path());
    }
    return found;
}

class SavingProcess {
public:
    explicit SavingProcess(const std::filesystem::path& path) : path_(path) {
        // Made before the fork: between fork and exec the child may only make system calls.
        std::vector<std::string> variables{std::string(kSavingVariable) + "=" + path.string()};
        for (char** variable = environ; *variable != nullptr; ++variable) variables.emplace_back(*variable);
        std::vector<char*> environment;
        for (std::string& variable : variables) environment.push_back(variable.data());
        environment.push_back(nullptr);
        char name[] = "saving";
        char* arguments[] = {name, nullptr};
        pid_ = ::fork();
        if (pid_ == 0) {
            ::execve("/proc/self/exe", arguments, environment.data());
            ::_exit(127);
        }
    }
    ~SavingProcess() { kill(); }
    SavingProcess(const SavingProcess&) = delete;
    SavingProcess& operator=(const SavingProcess&) = delete;

    // Stops the process while a save of its own is under way, and returns that save's temporary
    // file; empty when no save was caught within a minute.
    std::filesystem::path stop_mid_save() {
        const std::set<std::filesystem::path> before = temporaries_of(path_);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (pid_ > 0 && std::chrono::steady_clock::now() < deadline) {
            if (new_temporary(before).empty()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                continue;
            }
            ::kill(pid_, SIGSTOP);
            int status = 0;
            ::waitpid(pid_, &status, WUNTRACED);
            // Stopped, it cannot finish the save: a new file now is the one it is writing.
            const std::filesystem::path caught = new_temporary(before);
            if (!caught.empty()) return caught;
            ::kill(pid_, SIGCONT);
        }
        ADD_FAILURE() << "no save of " << path_ << " caught under way";
        return {};
    }

    // Ends the process at once, in whatever it was doing.
    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

private:
    std::filesystem::path new_temporary(const std::set<std::filesystem::path>& before) const {
        for (const std::filesystem::path& file : temporaries_of(path_))
            if (!before.contains(file)) return file;
        return {};
    }

    std::filesystem::path path_;
    pid_t pid_ = 0;
};

}  // namespace sim_test
