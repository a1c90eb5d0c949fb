// A small test harness for the Windows test program (GoogleTest is not built for MinGW here):
// tests register by name and run one per process under CTest (--only NAME) or all at once,
// each reported on its own line, the run closed by "N passed, N failed".
#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <type_traits>

#include "os/types.h"

namespace win32_test {

void register_test(const char* name, void (*body)());
void record_failure(const char* file, int line, const std::string& what);

// Ends the running test at once (REQUIRE).
struct Abort {};

// Says on the output, by name, where Wine does not do what Windows does; the test then checks
// what Wine provides instead.
void wine_difference(const std::string& name, const std::string& detail);

template <class T>
std::string describe(const T& value);

inline std::string describe_rect(const os::Rect& r) {
    return "{" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) + ", " +
           std::to_string(r.bottom) + "}";
}

template <class T>
std::string describe(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        constexpr std::size_t kShown = 120;
        if (value.size() <= kShown) return "\"" + value + "\"";
        return "\"" + value.substr(0, kShown) + "\"... (" + std::to_string(value.size()) + " bytes)";
    } else if constexpr (std::is_same_v<T, os::Rect>) {
        return describe_rect(value);
    } else if constexpr (std::is_same_v<T, os::Point>) {
        return "(" + std::to_string(value.x) + ", " + std::to_string(value.y) + ")";
    } else if constexpr (requires {
                             value.has_value();
                             *value;
                         }) {
        return value ? describe(*value) : std::string("nullopt");
    } else {
        std::ostringstream out;
        out << +value;
        return out.str();
    }
}

template <class A, class B>
bool check_equal(const A& a, const B& b, const char* text_a, const char* text_b, const char* file, int line) {
    if (a == b) return true;
    record_failure(file, line, std::string(text_a) + " == " + text_b + ": " + describe(a) + " vs " + describe(b));
    return false;
}

}  // namespace win32_test

#define WIN32_TEST(name)                                                                                   \
    static void name();                                                                                    \
    [[maybe_unused]] static const bool name##_registered = (win32_test::register_test(#name, name), true); \
    static void name()

#define CHECK(expr) ((expr) ? true : (win32_test::record_failure(__FILE__, __LINE__, "CHECK(" #expr ")"), false))
#define CHECK_EQ(a, b) win32_test::check_equal((a), (b), #a, #b, __FILE__, __LINE__)
#define REQUIRE(expr)                                                             \
    do {                                                                          \
        if (!(expr)) {                                                            \
            win32_test::record_failure(__FILE__, __LINE__, "REQUIRE(" #expr ")"); \
            throw win32_test::Abort{};                                            \
        }                                                                         \
    } while (false)
