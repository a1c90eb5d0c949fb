// UTF-8 (the boundary's text) to and from UTF-16 (the Windows API's text).
#pragma once

#include <cstddef>
#include <string>

namespace os::win32 {

std::wstring widen(const std::string& utf8);
std::string narrow(const wchar_t* utf16, std::size_t length);
std::string narrow(const std::wstring& utf16);

}  // namespace os::win32
