// System facts through the boundary: the named mutex against a second process, registry numbers,
// the environment and the program's own file, screen metrics, DPI and the administrator test.
#include <string>

#include "client_window.h"
#include "fixtures.h"
#include "harness.h"
#include "os/process.h"
#include "os/process_start.h"
#include "os/system.h"

using namespace win32_test;

namespace {

constexpr std::uint32_t kInvalidParameter = 87;   // ERROR_INVALID_PARAMETER
constexpr std::uint32_t kInvalidDatatype = 1804;  // ERROR_INVALID_DATATYPE

// What a second copy of this program reports when it creates the mutex: ERROR_ALREADY_EXISTS
// while this process holds it, 0 once it is free.
int second_process_creates(const std::string& name) {
    auto result = os::run_process(os::get_module_file_name(), {"--child", "mutex", name}, os::CREATE_NO_WINDOW);
    return result ? result->exit_code : -1;
}

bool ends_with(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

WIN32_TEST(named_mutex_held_against_a_second_process) {
    const std::string name = "Global\\VostraniTest_" + std::to_string(os::get_current_process_id());
    os::Handle mutex = os::create_mutex(false, name);
    REQUIRE(mutex != 0);
    CHECK_EQ(os::get_last_error(), os::ERROR_SUCCESS);
    os::Handle again = os::create_mutex(false, name);
    CHECK(again != 0);
    CHECK_EQ(os::get_last_error(), os::ERROR_ALREADY_EXISTS);
    os::close_handle(again);

    CHECK_EQ(second_process_creates(name), static_cast<int>(os::ERROR_ALREADY_EXISTS));
    CHECK(os::close_handle(mutex));
    CHECK_EQ(second_process_creates(name), 0);

    os::Handle unnamed = os::create_mutex(false, "");
    CHECK(unnamed != 0);
    CHECK_EQ(os::get_last_error(), os::ERROR_SUCCESS);
    os::close_handle(unnamed);
}

WIN32_TEST(registry_numbers_read_by_type) {
    RegistryKey key("VostraniTest_" + std::to_string(os::get_current_process_id()));
    key.set_dword("Enabled", 1);
    key.set_qword("Large", 1ULL << 40);
    key.set_text("Text", "12");
    const auto user = os::RegistryRoot::CurrentUser;
    CHECK_EQ(os::reg_query_number(user, key.subkey(), "Enabled"), std::optional<std::uint64_t>(1));
    CHECK_EQ(os::reg_query_number(user, key.subkey(), "Large"), std::optional<std::uint64_t>(1ULL << 40));
    CHECK(!os::reg_query_number(user, key.subkey(), "Text"));
    CHECK_EQ(os::get_last_error(), kInvalidDatatype);
    CHECK(!os::reg_query_number(user, key.subkey(), "Missing"));
    CHECK_EQ(os::get_last_error(), os::ERROR_FILE_NOT_FOUND);
    CHECK(!os::reg_query_number(user, key.subkey() + "\\Missing", "Enabled"));
    CHECK_EQ(os::get_last_error(), os::ERROR_FILE_NOT_FOUND);
    CHECK(!os::reg_query_number(os::RegistryRoot::LocalMachine, "SOFTWARE\\VostraniNoSuchKey", "Enabled"));
}

WIN32_TEST(environment_and_the_programs_own_file) {
    const std::string name = "VOSTRANI_TEST_VALUE";
    set_environment(name, "ค่า ทดสอบ");
    CHECK_EQ(os::get_environment_variable(name), std::optional<std::string>("ค่า ทดสอบ"));
    CHECK_EQ(os::get_environment_variable("vostrani_test_value"), std::optional<std::string>("ค่า ทดสอบ"));
    set_environment(name, "");
    CHECK_EQ(os::get_environment_variable(name), std::optional<std::string>(""));
    std::string long_value(20000, 'x');  // beyond the first buffer, within the 32767 allowed
    set_environment(name, long_value);
    CHECK_EQ(os::get_environment_variable(name), std::optional<std::string>(long_value));
    set_environment(name, std::nullopt);
    CHECK(!os::get_environment_variable(name));

    CHECK(!os::home_folder().empty());
    CHECK_EQ(os::get_environment_variable("USERPROFILE"), std::optional<std::string>(os::home_folder()));
    std::string program = os::get_module_file_name();
    CHECK(ends_with(program, "\\win32_tests.exe"));
    CHECK(file_exists(program));
    std::string system = os::get_system_directory();
    CHECK(!system.empty() && file_exists(system + "\\kernel32.dll"));

    std::string description = os::system_description();
    CHECK(description.rfind("Windows ", 0) == 0);
    if (running_under_wine()) CHECK(description.find("(Wine ") != std::string::npos);
}

WIN32_TEST(screen_metrics_and_dpi) {
    int width = os::get_system_metrics(os::SM_CXSCREEN);
    int height = os::get_system_metrics(os::SM_CYSCREEN);
    int left = os::get_system_metrics(os::SM_XVIRTUALSCREEN);
    int top = os::get_system_metrics(os::SM_YVIRTUALSCREEN);
    CHECK(width >= kClientWidth && height >= kClientHeight);
    CHECK(left <= 0 && top <= 0);
    CHECK(left + os::get_system_metrics(os::SM_CXVIRTUALSCREEN) >= width);
    CHECK(top + os::get_system_metrics(os::SM_CYVIRTUALSCREEN) >= height);

    // Awareness is set once per process: the first way that exists wins, later ones are refused.
    auto by_context = os::set_process_dpi_awareness_context(os::DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    REQUIRE(by_context);
    if (!*by_context && os::get_last_error() == kInvalidParameter && running_under_wine()) {
        wine_difference("dpi_awareness_fixed_before_the_program_runs",
                        "SetProcessDpiAwarenessContext refuses the per-monitor v2 context as an invalid parameter and "
                        "the awareness is fixed before the program starts, so SetProcessDpiAwareness is refused too; "
                        "both are checked to report the refusal");
    } else {
        CHECK(*by_context);
        CHECK_EQ(os::set_process_dpi_awareness_context(os::DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2),
                 std::optional<bool>(false));
    }
    CHECK_EQ(os::set_process_dpi_awareness(os::PROCESS_PER_MONITOR_DPI_AWARE), std::optional<bool>(false));

    auto system_dpi = os::get_dpi_for_system();
    REQUIRE(system_dpi);
    CHECK(*system_dpi >= 96);
    ClientWindow window(WindowOptions{{200, 40, 40}});
    CHECK_EQ(os::get_dpi_for_window(window.hwnd()), system_dpi);
    CHECK_EQ(os::get_dpi_for_window(0), std::optional<unsigned>(0));
}

WIN32_TEST(administrator_test_agrees_with_the_token) { CHECK_EQ(os::is_user_an_admin(), token_is_administrator()); }
