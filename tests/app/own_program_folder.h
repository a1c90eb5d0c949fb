// Runs the calling program again from a program folder of its own. The data folder is decided
// once per process from the program's folder; a process started from a fresh folder keeps its
// settings, log, snapshots, screenshots and taught templates to itself, never in build/bin, where
// a taught template would change every later test's recognition. The folder's name is Thai, so
// every path the process writes carries text outside ASCII.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace app_test {

inline constexpr const char* kOwnFolderVariable = "VOSTRANI_OWN_PROGRAM_FOLDER";

// This process's command line, as it was started.
inline std::vector<std::string> own_command_line() {
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> args;
    for (std::size_t start = 0; start < all.size();) {
        const std::size_t end = all.find('\0', start);
        args.push_back(all.substr(start, end - start));
        start = end == std::string::npos ? all.size() : end + 1;
    }
    return args;
}

// Called before anything asks for the data folder. The first process makes a folder beside the
// build's program folder holding a link to the program and to its default templates, runs the
// program there with the same arguments, removes the folder and ends as the copy ended. Only the
// copy returns.
inline void run_in_own_program_folder() {
    namespace fs = std::filesystem;
    if (std::getenv(kOwnFolderVariable) != nullptr) return;

    const fs::path program = fs::read_symlink("/proc/self/exe");
    const fs::path runs = program.parent_path().parent_path() / "own-program-folders";
    fs::create_directories(runs);
    std::string pattern = (runs / "ผู้ใช้-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::perror("own program folder");
        std::_Exit(2);
    }
    const fs::path folder = pattern;
    const fs::path copy = folder / program.filename();
    std::error_code error;
    fs::create_hard_link(program, copy, error);
    if (error) fs::copy_file(program, copy);
    if (fs::exists(program.parent_path() / "templates"))
        fs::create_directory_symlink(program.parent_path() / "templates", folder / "templates");

    std::vector<std::string> args = own_command_line();
    args.at(0) = copy.string();
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv(kOwnFolderVariable, folder.c_str(), 1);
        ::setenv("XDG_DATA_HOME", (folder / "user-data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (folder / "user-config").c_str(), 1);
        if (::chdir(folder.c_str()) == 0) ::execv(copy.c_str(), argv.data());
        std::perror("own program folder");
        std::_Exit(127);
    }
    int status = 0;
    while (child > 0 && ::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    fs::remove_all(folder, error);
    if (child > 0 && WIFSIGNALED(status)) {
        std::signal(WTERMSIG(status), SIG_DFL);
        std::raise(WTERMSIG(status));
    }
    std::_Exit(child > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : 1);
}

}  // namespace app_test
