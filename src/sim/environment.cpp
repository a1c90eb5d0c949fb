// Environment variables and facts about the running program, answered the Linux way: the
// Windows folders the program asks for map to the XDG folders.
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>
#include <vector>

#include "os/system.h"

namespace os {
namespace {

std::optional<std::string> real_variable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

bool same_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// An XDG base folder: the variable when it holds an absolute path (relative ones are invalid
// by the XDG rules), else the default under the home folder.
std::optional<std::string> xdg_folder(const char* variable, const char* default_under_home) {
    std::optional<std::string> value = real_variable(variable);
    if (value && !value->empty() && value->front() == '/') return value;
    std::string home = home_folder();
    if (home.empty()) return std::nullopt;
    return home + "/" + default_under_home;
}

}  // namespace

// Windows compares variable names without regard to case; Linux names stay exact.
std::optional<std::string> get_environment_variable(const std::string& name) {
    if (same_ignoring_case(name, "LOCALAPPDATA")) return xdg_folder("XDG_DATA_HOME", ".local/share");
    if (same_ignoring_case(name, "APPDATA")) return xdg_folder("XDG_CONFIG_HOME", ".config");
    if (same_ignoring_case(name, "USERPROFILE")) {
        std::string home = home_folder();
        if (home.empty()) return std::nullopt;
        return home;
    }
    return real_variable(name.c_str());
}

std::string home_folder() {
    std::optional<std::string> home = real_variable("HOME");
    if (home && !home->empty()) return *home;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        found->pw_dir == nullptr) {
        return {};
    }
    return found->pw_dir;
}

std::string get_module_file_name() {
    std::vector<char> buffer(256);
    for (;;) {
        ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) return {};
        if (static_cast<std::size_t>(length) < buffer.size()) return std::string(buffer.data(), length);
        buffer.resize(buffer.size() * 2);  // possibly cut short: try again with more room
    }
}

std::string system_description() {
    utsname names{};
    if (::uname(&names) != 0) return {};
    return std::string(names.sysname) + " " + names.release + " " + names.version;
}

}  // namespace os
