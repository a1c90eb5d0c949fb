// UTF-8 to and from UTF-16 with the system's converters; invalid input becomes U+FFFD.
#include "os/win32/utf16.h"

#include <climits>

#include "os/win32/sdk.h"

namespace os::win32 {

std::wstring widen(const std::string& utf8) {
    if (utf8.empty() || utf8.size() > INT_MAX) return {};
    int length = static_cast<int>(utf8.size());
    int needed = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
    std::wstring out(static_cast<std::size_t>(needed), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, out.data(), needed);
    return out;
}

std::string narrow(const wchar_t* utf16, std::size_t length) {
    if (length == 0 || length > INT_MAX) return {};
    int count = static_cast<int>(length);
    int needed = WideCharToMultiByte(CP_UTF8, 0, utf16, count, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(needed), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16, count, out.data(), needed, nullptr, nullptr);
    return out;
}

std::string narrow(const std::wstring& utf16) { return narrow(utf16.data(), utf16.size()); }

}  // namespace os::win32
