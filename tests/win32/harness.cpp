// The harness's registry of tests, its checks and the program's entry point; a first argument
// "--child" makes the program play the second process that some tests need.
#include "harness.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <vector>

#include "child_roles.h"
#include "os/win32/sdk.h"

namespace win32_test {
namespace {

struct Test {
    const char* name;
    void (*body)();
};

std::vector<Test>& tests() {
    static std::vector<Test> all;
    return all;
}

int failures_in_test = 0;

void print_line(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

bool run(const Test& test) {
    print_line(std::string("[ RUN  ] ") + test.name);
    failures_in_test = 0;
    auto start = std::chrono::steady_clock::now();
    try {
        test.body();
    } catch (const Abort&) {
    } catch (const std::exception& e) {
        record_failure(__FILE__, __LINE__, std::string("exception: ") + e.what());
    } catch (...) {
        record_failure(__FILE__, __LINE__, "unknown exception");
    }
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    bool passed = failures_in_test == 0;
    print_line(std::string(passed ? "[ PASS ] " : "[ FAIL ] ") + test.name + " (" + std::to_string(ms) + " ms)");
    return passed;
}

// A crash ends the program at once with a line saying so, instead of waiting in a debugger.
LONG WINAPI report_crash(EXCEPTION_POINTERS* crash) {
    char line[96];
    std::snprintf(line, sizeof line, "  crashed: exception 0x%08lx at %p", crash->ExceptionRecord->ExceptionCode,
                  crash->ExceptionRecord->ExceptionAddress);
    print_line(line);
    TerminateProcess(GetCurrentProcess(), 3);
    return EXCEPTION_EXECUTE_HANDLER;
}

}  // namespace

void register_test(const char* name, void (*body)()) { tests().push_back({name, body}); }

void record_failure(const char* file, int line, const std::string& what) {
    ++failures_in_test;
    const char* base = std::strrchr(file, '/');
    print_line(std::string("  ") + (base ? base + 1 : file) + ":" + std::to_string(line) + ": " + what);
}

void wine_difference(const std::string& name, const std::string& detail) {
    print_line("  WINE DIFFERENCE " + name + ": " + detail);
}

}  // namespace win32_test

int main(int argc, char** argv) {
    using namespace win32_test;
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    SetUnhandledExceptionFilter(report_crash);
    if (argc >= 2 && std::strcmp(argv[1], "--child") == 0) return play_child_role(argc - 2, argv + 2);
    if (argc >= 2 && std::strcmp(argv[1], "--list") == 0) {
        for (const auto& test : tests()) print_line(test.name);
        return 0;
    }
    // The screen this process sees, for the runner to tell Wine's display from its fallback one.
    if (argc >= 2 && std::strcmp(argv[1], "--screen") == 0) {
        print_line(std::to_string(GetSystemMetrics(SM_CXSCREEN)) + "x" + std::to_string(GetSystemMetrics(SM_CYSCREEN)));
        return 0;
    }
    const char* only = argc >= 3 && std::strcmp(argv[1], "--only") == 0 ? argv[2] : nullptr;
    int passed = 0;
    int failed = 0;
    for (const auto& test : tests()) {
        if (only && std::strcmp(only, test.name) != 0) continue;
        (run(test) ? passed : failed) += 1;
    }
    print_line(std::to_string(passed) + " passed, " + std::to_string(failed) + " failed");
    return failed == 0 && passed > 0 ? 0 : 1;
}
