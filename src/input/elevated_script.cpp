// The hidden PowerShell start and the quoting that keeps each value one argument.
#include "input/elevated_script.h"

#include <vector>

#include "foundation/errors.h"
#include "foundation/file_io.h"
#include "input/driver_folders.h"
#include "os/system.h"
#include "os/types.h"

namespace input {

std::string powershell_path() {
    return os::get_system_directory() + "\\WindowsPowerShell\\v1.0\\powershell.exe";
}

std::string powershell_literal(const std::string& text) {
    // PowerShell reads the typographic single quotes as quotes too.
    static const std::vector<std::string> quotes{"'", "\u2018", "\u2019", "\u201A", "\u201B"};
    std::string literal = "'";
    for (std::size_t i = 0; i < text.size();) {
        bool quoted = false;
        for (const std::string& quote : quotes) {
            if (text.compare(i, quote.size(), quote) == 0) {
                literal += quote + quote;
                i += quote.size();
                quoted = true;
                break;
            }
        }
        if (!quoted) literal += text[i++];
    }
    return literal + "'";
}

std::string command_line_argument(const std::string& text) {
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (char c : text) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes count only before a quote: there they are doubled, and the quote escaped.
        quoted.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        quoted += c;
        backslashes = 0;
    }
    quoted.append(backslashes * 2, '\\');
    return quoted + "\"";
}

os::ProcessOutput run_hidden_powershell(const std::string& command) {
    const std::vector<std::string> arguments{"-NoProfile", "-WindowStyle", "Hidden", "-ExecutionPolicy", "Bypass",
                                             "-Command", command};
    auto output = os::run_process(powershell_path(), arguments, os::CREATE_NO_WINDOW);
    if (!output)
        throw foundation::InputError("เปิด PowerShell ไม่ได้ (รหัส " + std::to_string(os::get_last_error()) + ")");
    return *output;
}

os::ProcessOutput run_elevated_script(const std::string& script, const std::string& parameter, const std::string& value) {
    const std::string path = foundation::files::to_utf8(driver_folders().install / script);
    std::string arguments;
    for (const std::string& word : {std::string("-WindowStyle"), std::string("Hidden"), std::string("-NoProfile"),
                                    std::string("-ExecutionPolicy"), std::string("Bypass"), std::string("-File")}) {
        arguments += powershell_literal(word) + ",";
    }
    arguments += powershell_literal(command_line_argument(path)) + "," + powershell_literal("-" + parameter) + "," +
                 powershell_literal(command_line_argument(value));
    const std::string command = "Start-Process -FilePath " + powershell_literal(powershell_path()) +
                                " -Verb RunAs -Wait -WindowStyle Hidden -ArgumentList " + arguments;
    return run_hidden_powershell(command);
}

}  // namespace input
