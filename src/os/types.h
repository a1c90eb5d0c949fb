// Plain value types that cross the operating-system boundary; no system type leaves os/.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace os {

// Window handle; 0 is the null handle. Real handles are positive.
using Hwnd = std::uintptr_t;
// Any other system handle (process, snapshot, mutex, hook, library, keyboard layout); 0 is null.
using Handle = std::uintptr_t;
// The value Windows uses for a failed CreateToolhelp32Snapshot or CreateFile.
inline constexpr Handle INVALID_HANDLE_VALUE = ~Handle{0};

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A 32-bit image as Windows bitmaps hold it: rows top first, 4 bytes a pixel (blue, green, red, x).
struct Bgra {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
    bool empty() const { return width <= 0 || height <= 0 || bytes.empty(); }
};

// The calling thread's last error, as GetLastError reports it.
std::uint32_t get_last_error();
void set_last_error(std::uint32_t code);

inline constexpr std::uint32_t ERROR_SUCCESS = 0;
inline constexpr std::uint32_t ERROR_FILE_NOT_FOUND = 2;
inline constexpr std::uint32_t ERROR_ACCESS_DENIED = 5;
inline constexpr std::uint32_t ERROR_INVALID_HANDLE = 6;
inline constexpr std::uint32_t ERROR_ALREADY_EXISTS = 183;
inline constexpr std::uint32_t ERROR_HOTKEY_ALREADY_REGISTERED = 1409;
inline constexpr std::uint32_t ERROR_INVALID_WINDOW_HANDLE = 1400;

}  // namespace os
