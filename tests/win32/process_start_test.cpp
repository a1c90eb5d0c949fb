// Starting a hidden program and reading what it printed, through the boundary: arguments arrive
// whole whatever they hold, both streams are read without stalling, and failures are the system's.
#include <string>
#include <vector>

#include "fixtures.h"
#include "harness.h"
#include "os/process_start.h"
#include "os/system.h"

using namespace win32_test;

namespace {

constexpr std::uint32_t kInvalidParameter = 87;  // ERROR_INVALID_PARAMETER

std::string joined_with_nuls(const std::vector<std::string>& texts) {
    std::string out;
    for (const std::string& text : texts) out += text + '\0';
    return out;
}

}  // namespace

// The program itself lies in a folder whose name has blanks, so its name needs quoting too.
WIN32_TEST(arguments_reach_the_program_whole) {
    const std::vector<std::string> arguments = {"plain",
                                                "",
                                                "two words",
                                                "tab\there",
                                                "quote\"inside",
                                                "\"",
                                                "\"\"",
                                                "ends with \\",
                                                "back\\\\slashes\\\\",
                                                "\\\\server\\share\\",
                                                "slash before \\\"quote",
                                                "a\\\"b",
                                                "ไทย ข้อความ",
                                                "new\nline",
                                                "%PATH% & | < > ^",
                                                "-Command",
                                                "Start-Process 'C:\\Program Files\\it''s\\send_key.ps1'"};
    TemporaryFolder folder("vostrani child folder");
    std::string program = folder.path() + "\\child copy.exe";
    REQUIRE(copy_file(os::get_module_file_name(), program));

    std::vector<std::string> args = {"--child", "echo"};
    args.insert(args.end(), arguments.begin(), arguments.end());
    auto result = os::run_process(program, args, os::CREATE_NO_WINDOW);
    REQUIRE(result);
    std::vector<std::string> expected = {program};
    expected.insert(expected.end(), arguments.begin(), arguments.end());
    CHECK_EQ(result->out, joined_with_nuls(expected));
    CHECK_EQ(result->err, std::string("echoed"));
    CHECK_EQ(result->exit_code, static_cast<int>(arguments.size()));
}

WIN32_TEST(both_streams_are_read_without_stalling) {
    const std::size_t bytes = 1 << 20;  // far more than a pipe holds
    auto result = os::run_process(os::get_module_file_name(), {"--child", "output", std::to_string(bytes), "7"},
                                  os::CREATE_NO_WINDOW);
    REQUIRE(result);
    CHECK_EQ(result->exit_code, 7);
    CHECK_EQ(result->out.size(), bytes);
    CHECK_EQ(result->err.size(), bytes);
    CHECK(result->out.substr(0, 2) == "aa" && result->err.substr(0, 2) == "AA");
}

WIN32_TEST(a_program_that_cannot_start_gives_the_system_error) {
    CHECK(!os::run_process("vostrani_no_such_program", {}, os::CREATE_NO_WINDOW));
    CHECK_EQ(os::get_last_error(), os::ERROR_FILE_NOT_FOUND);
    // Texts that cannot travel whole are refused before anything starts.
    CHECK(!os::run_process("quote\"in name", {}, os::CREATE_NO_WINDOW));
    CHECK_EQ(os::get_last_error(), kInvalidParameter);
    CHECK(!os::run_process(os::get_module_file_name(), {std::string("nul\0inside", 10)}, os::CREATE_NO_WINDOW));
    CHECK_EQ(os::get_last_error(), kInvalidParameter);
}
