// Starting a program with CreateProcessW, its standard output and error captured through pipes.
// Both pipes are drained at once (the error pipe on a thread of its own), so a program that
// fills one of them while we wait on the other never stalls.
#include "os/process_start.h"

#include <thread>
#include <utility>
#include <vector>

#include "os/win32/command_line.h"
#include "os/win32/owned.h"
#include "os/win32/sdk.h"
#include "os/win32/utf16.h"

namespace os {
namespace {

using UniqueHandle = win32::Owned<HANDLE, &CloseHandle>;

// One anonymous pipe; only the child's end is inheritable.
struct Pipe {
    UniqueHandle read;
    UniqueHandle write;
    bool open() {
        return CreatePipe(read.out(), write.out(), nullptr, 0) &&
               SetHandleInformation(write.get(), HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    }
};

// The child inherits exactly the handles named here, not every inheritable handle of the process,
// so a program that another call starts at the same time never holds our pipes open.
class InheritedHandles {
public:
    explicit InheritedHandles(std::vector<HANDLE> handles) : handles_(std::move(handles)) {
        SIZE_T size = 0;
        InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
        storage_.resize(size);
        auto* list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(storage_.data());
        if (!InitializeProcThreadAttributeList(list, 1, 0, &size)) return;
        list_ = list;
        if (!UpdateProcThreadAttribute(list_, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, handles_.data(),
                                       handles_.size() * sizeof(HANDLE), nullptr, nullptr)) {
            DeleteProcThreadAttributeList(list_);
            list_ = nullptr;
        }
    }
    ~InheritedHandles() {
        if (list_) DeleteProcThreadAttributeList(list_);
    }
    InheritedHandles(const InheritedHandles&) = delete;
    InheritedHandles& operator=(const InheritedHandles&) = delete;
    LPPROC_THREAD_ATTRIBUTE_LIST get() const { return list_; }

private:
    std::vector<HANDLE> handles_;
    std::vector<char> storage_;
    LPPROC_THREAD_ATTRIBUTE_LIST list_ = nullptr;
};

std::string read_all(HANDLE pipe) {
    std::string text;
    char buffer[65536];
    DWORD got = 0;
    while (ReadFile(pipe, buffer, sizeof buffer, &got, nullptr)) text.append(buffer, got);
    return text;  // the pipe breaks once the program and every holder of its end are gone
}

struct Started {
    UniqueHandle process;
    UniqueHandle out;
    UniqueHandle err;
    DWORD error = ERROR_SUCCESS;
};

// Starts the program; the parent's copies of the child's ends are closed before it returns.
void start(std::wstring& line, std::uint32_t creation_flags, Started& started) {
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE nul =
        CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable, OPEN_EXISTING, 0, nullptr);
    UniqueHandle input(nul == INVALID_HANDLE_VALUE ? nullptr : nul);
    Pipe out;
    Pipe err;
    if (!input.get() || !out.open() || !err.open()) {
        started.error = GetLastError();
        return;
    }
    InheritedHandles inherited({input.get(), out.write.get(), err.write.get()});
    if (!inherited.get()) {
        started.error = GetLastError();
        return;
    }
    STARTUPINFOEXW info{};
    info.StartupInfo.cb = sizeof info;
    info.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    info.StartupInfo.hStdInput = input.get();
    info.StartupInfo.hStdOutput = out.write.get();
    info.StartupInfo.hStdError = err.write.get();
    info.lpAttributeList = inherited.get();
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, creation_flags | EXTENDED_STARTUPINFO_PRESENT,
                        nullptr, nullptr, &info.StartupInfo, &process)) {
        started.error = GetLastError();
        return;
    }
    CloseHandle(process.hThread);
    started.process = UniqueHandle(process.hProcess);
    started.out = std::move(out.read);
    started.err = std::move(err.read);
}

}  // namespace

std::optional<ProcessOutput> run_process(const std::string& program, const std::vector<std::string>& args,
                                         std::uint32_t creation_flags) {
    std::vector<std::wstring> wide_args;
    wide_args.reserve(args.size());
    for (const std::string& arg : args) wide_args.push_back(win32::widen(arg));
    std::optional<std::wstring> line = win32::command_line(win32::widen(program), wide_args);
    if (!line) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return std::nullopt;
    }
    Started started;
    start(*line, creation_flags, started);
    if (!started.process.get()) {
        SetLastError(started.error);
        return std::nullopt;
    }
    ProcessOutput output;
    std::thread error_reader([&] { output.err = read_all(started.err.get()); });
    output.out = read_all(started.out.get());
    error_reader.join();
    WaitForSingleObject(started.process.get(), INFINITE);
    DWORD exit_code = 0;
    GetExitCodeProcess(started.process.get(), &exit_code);
    output.exit_code = static_cast<int>(exit_code);
    return output;
}

}  // namespace os
