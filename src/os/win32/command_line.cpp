// Quoting by the rules of the Windows command line: inside double quotes, backslashes are literal
// unless they precede a double quote, where 2n backslashes stand for n and 2n+1 for n and a quote.
#include "os/win32/command_line.h"

namespace os::win32 {
namespace {

void append_argument(std::wstring& line, const std::wstring& arg) {
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        line += arg;
        return;
    }
    line += L'"';
    std::size_t backslashes = 0;
    for (wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        line.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    line.append(backslashes * 2, L'\\');  // the closing quote must not be escaped
    line += L'"';
}

}  // namespace

std::optional<std::wstring> command_line(const std::wstring& program, const std::vector<std::wstring>& args) {
    if (program.find_first_of(std::wstring(L"\"\0", 2)) != std::wstring::npos) return std::nullopt;
    bool quoted = program.empty() || program.find_first_of(L" \t") != std::wstring::npos;
    std::wstring line = quoted ? L"\"" + program + L"\"" : program;
    for (const std::wstring& arg : args) {
        if (arg.find(L'\0') != std::wstring::npos) return std::nullopt;
        line += L' ';
        append_argument(line, arg);
    }
    return line;
}

}  // namespace os::win32
