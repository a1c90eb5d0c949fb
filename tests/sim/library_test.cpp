// Libraries: loaded by path only, exports bound, failures reported as LoadLibraryW does.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <link.h>

#include <cmath>
#include <fstream>
#include <string>

#include "os/library.h"
#include "os/process.h"
#include "../support/scoped_env.h"

namespace {

// The full path the system loader finds for libm.
std::string libm_path() {
    void* module = ::dlopen("libm.so.6", RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) return {};
    link_map* map = nullptr;
    std::string path = ::dlinfo(module, RTLD_DI_LINKMAP, &map) == 0 ? map->l_name : "";
    ::dlclose(module);
    return path;
}

}  // namespace

TEST(Library, BindsAnExportByFullPath) {
    std::string path = libm_path();
    ASSERT_EQ(path.front(), '/');
    os::Handle library = os::load_library(path);
    ASSERT_NE(library, 0u);
    auto cosine = reinterpret_cast<double (*)(double)>(os::get_proc_address(library, "cos"));
    ASSERT_NE(cosine, nullptr);
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
    EXPECT_EQ(os::get_proc_address(library, "no_such_export"), nullptr);

    EXPECT_TRUE(os::free_library(library));
    EXPECT_EQ(os::get_proc_address(library, "cos"), nullptr);
    EXPECT_EQ(os::get_last_error(), os::ERROR_INVALID_HANDLE);
    EXPECT_FALSE(os::free_library(library));
}

TEST(Library, CloseHandleEndsALibrary) {
    os::Handle library = os::load_library(libm_path());
    ASSERT_NE(library, 0u);
    EXPECT_TRUE(os::close_handle(library));
    EXPECT_FALSE(os::free_library(library));
}

TEST(Library, WhatIsNotALibraryAtThatPathGivesNoHandle) {
    sim_test::TempFolder folder;
    std::string text = (folder.path() / "notes.dll").string();
    std::ofstream(text) << "not a library\n";
    struct Case {
        std::string path;
        std::uint32_t error;
    };
    for (const Case& c : {Case{(folder.path() / "missing.dll").string(), os::ERROR_FILE_NOT_FOUND},
                          Case{"", os::ERROR_FILE_NOT_FOUND},
                          Case{"libm.so.6", os::ERROR_FILE_NOT_FOUND},  // a bare name is not searched for
                          Case{text, 193u}}) {
        EXPECT_EQ(os::load_library(c.path), 0u) << c.path;
        EXPECT_EQ(os::get_last_error(), c.error) << c.path;
    }
}
