// The child roles: holding a named mutex, echoing the command line as the system splits it, and
// writing much output to both standard streams.
#include "child_roles.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "os/clock.h"
#include "os/system.h"
#include "os/win32/sdk.h"
#include "os/win32/utf16.h"

#include <shellapi.h>

namespace win32_test {
namespace {

void write_all(HANDLE to, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD written = 0;
        if (!WriteFile(to, bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &written, nullptr)) return;
        done += written;
    }
}

// "mutex NAME": 183 when the mutex existed already, 0 when this process created it.
int hold_mutex(const char* name) {
    os::Handle mutex = os::create_mutex(false, name);
    if (!mutex) return 1;
    return static_cast<int>(os::get_last_error());
}

// "echo": every argument as CommandLineToArgvW splits the command line, the program's own
// name first, each followed by a NUL; the exit code is the count of arguments after "echo".
int echo() {
    int count = 0;
    LPWSTR* args = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!args) return -1;
    std::string out;
    for (int i = 0; i < count; ++i) {
        if (i == 1 || i == 2) continue;  // "--child echo"
        out += os::win32::narrow(args[i], std::wcslen(args[i]));
        out += '\0';
    }
    LocalFree(args);
    write_all(GetStdHandle(STD_OUTPUT_HANDLE), out);
    write_all(GetStdHandle(STD_ERROR_HANDLE), "echoed");
    return count - 3;
}

// "output BYTES CODE": BYTES bytes to each stream in turns, then exit with CODE.
int output(const char* bytes_text, const char* code_text) {
    std::size_t bytes = std::strtoul(bytes_text, nullptr, 10);
    constexpr std::size_t kChunk = 4096;
    for (std::size_t done = 0; done < bytes; done += kChunk) {
        std::size_t size = bytes - done < kChunk ? bytes - done : kChunk;
        write_all(GetStdHandle(STD_OUTPUT_HANDLE), std::string(size, static_cast<char>('a' + done / kChunk % 26)));
        write_all(GetStdHandle(STD_ERROR_HANDLE), std::string(size, static_cast<char>('A' + done / kChunk % 26)));
    }
    return std::atoi(code_text);
}

}  // namespace

int play_child_role(int argc, char** argv) {
    std::string role = argc > 0 ? argv[0] : "";
    if (role == "mutex" && argc == 2) return hold_mutex(argv[1]);
    if (role == "echo") return echo();
    if (role == "output" && argc == 3) return output(argv[1], argv[2]);
    if (role == "sleep" && argc == 2) {
        os::sleep(std::atof(argv[1]));
        return 0;
    }
    return 100;
}

}  // namespace win32_test
