// Libraries loaded by path and a function bound from one.
#include <cstdint>
#include <string>

#include "fixtures.h"
#include "harness.h"
#include "os/library.h"
#include "os/system.h"

using namespace win32_test;

namespace {

constexpr std::uint32_t kModuleNotFound = 126;  // ERROR_MOD_NOT_FOUND
constexpr std::uint32_t kProcNotFound = 127;    // ERROR_PROC_NOT_FOUND

std::string program_folder() {
    std::string path = os::get_module_file_name();
    return path.substr(0, path.find_last_of('\\'));
}

}  // namespace

WIN32_TEST(library_loaded_by_path_and_function_bound) {
    std::string path = program_folder() + "\\vostrani_sample.dll";
    os::Handle library = os::load_library(path);
    REQUIRE(library != 0);
    auto add = reinterpret_cast<int (*)(int, int)>(os::get_proc_address(library, "vostrani_sample_add"));
    REQUIRE(add != nullptr);
    CHECK_EQ(add(2, 40), 42);
    CHECK(os::get_proc_address(library, "vostrani_no_such_export") == nullptr);
    CHECK_EQ(os::get_last_error(), kProcNotFound);
    CHECK(os::free_library(library));

    CHECK_EQ(os::load_library(program_folder() + "\\vostrani_missing.dll"), os::Handle{0});
    CHECK_EQ(os::get_last_error(), kModuleNotFound);
}

// A bare name is looked for in the working folder only, not beside the program nor along PATH.
WIN32_TEST(library_bare_name_comes_from_the_working_folder) {
    TemporaryFolder elsewhere("vostrani-library");
    {
        InWorkingFolder inside(elsewhere.path());
        REQUIRE(inside.entered());
        CHECK_EQ(os::load_library("vostrani_sample.dll"), os::Handle{0});
    }
    InWorkingFolder beside_the_library(program_folder());
    REQUIRE(beside_the_library.entered());
    os::Handle library = os::load_library("vostrani_sample.dll");
    CHECK(library != 0);
    if (library) os::free_library(library);
}
