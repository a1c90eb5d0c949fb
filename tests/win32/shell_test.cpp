// The clipboard and the system's open action through the boundary.
#include <string>

#include "fixtures.h"
#include "harness.h"
#include "os/shell.h"

using namespace win32_test;

WIN32_TEST(clipboard_text_round_trip) {
    const std::string text = "คัดลอกข้อความแล้ว แปะมาได้\r\nVostrani Bot v1";
    CHECK(os::set_clipboard_text(text));
    CHECK_EQ(os::get_clipboard_text(), std::optional<std::string>(text));
    CHECK(os::set_clipboard_text(""));
    CHECK_EQ(os::get_clipboard_text(), std::optional<std::string>(""));
}

// A batch file opened with the open action runs and leaves its mark.
WIN32_TEST(shell_open_runs_the_open_action) {
    TemporaryFolder folder("vostrani open");
    std::string script = folder.path() + "\\open me.bat";
    std::string mark = folder.path() + "\\opened.txt";
    REQUIRE(write_file(script, "@echo opened> \"%~dp0opened.txt\"\r\n"));
    CHECK(os::shell_open(script));
    CHECK(pump_until([&] { return file_exists(mark); }, 20.0));
    CHECK(!os::shell_open(folder.path() + "\\missing.txt"));
}
