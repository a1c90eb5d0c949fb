// Environment: the Windows folders come from the XDG folders, everything else from the real
// environment; facts about the program and the system.
#include <gtest/gtest.h>

#include <filesystem>

#include "os/system.h"
#include "../support/scoped_env.h"

using sim_test::ScopedEnv;

TEST(Environment, WindowsFoldersFollowXdg) {
    ScopedEnv home("HOME", "/home/tester");
    struct Case {
        const char* name;
        const char* xdg;
        std::optional<std::string> xdg_value;
        std::string expected;
    };
    for (const Case& c : {
             Case{"LOCALAPPDATA", "XDG_DATA_HOME", "/data/here", "/data/here"},
             Case{"LOCALAPPDATA", "XDG_DATA_HOME", std::nullopt, "/home/tester/.local/share"},
             Case{"LOCALAPPDATA", "XDG_DATA_HOME", "", "/home/tester/.local/share"},
             Case{"LOCALAPPDATA", "XDG_DATA_HOME", "relative/data", "/home/tester/.local/share"},
             Case{"localappdata", "XDG_DATA_HOME", "/data/here", "/data/here"},
             Case{"APPDATA", "XDG_CONFIG_HOME", "/config/here", "/config/here"},
             Case{"APPDATA", "XDG_CONFIG_HOME", std::nullopt, "/home/tester/.config"},
             Case{"USERPROFILE", "XDG_CONFIG_HOME", std::nullopt, "/home/tester"},
         }) {
        ScopedEnv xdg(c.xdg, c.xdg_value);
        EXPECT_EQ(os::get_environment_variable(c.name), c.expected) << c.name << " " << c.xdg_value.value_or("(unset)");
    }
}

TEST(Environment, OtherNamesComeFromTheEnvironment) {
    ScopedEnv set("VOSTRANI_TEST_VARIABLE", "\xE0\xB8\x81 value");
    ScopedEnv empty("VOSTRANI_TEST_EMPTY", "");
    ScopedEnv unset("VOSTRANI_TEST_UNSET", std::nullopt);
    EXPECT_EQ(os::get_environment_variable("VOSTRANI_TEST_VARIABLE"), "\xE0\xB8\x81 value");
    EXPECT_EQ(os::get_environment_variable("VOSTRANI_TEST_EMPTY"), "");
    EXPECT_EQ(os::get_environment_variable("VOSTRANI_TEST_UNSET"), std::nullopt);
}

TEST(Environment, HomeFallsBackToTheUserDatabase) {
    ScopedEnv no_home("HOME", std::nullopt);
    std::string home = os::home_folder();
    ASSERT_FALSE(home.empty());
    EXPECT_EQ(home.front(), '/');
}

TEST(Environment, ProgramAndSystemFacts) {
    std::filesystem::path program = os::get_module_file_name();
    EXPECT_TRUE(program.is_absolute());
    EXPECT_EQ(program.filename(), "sim_tests");
    EXPECT_EQ(os::get_system_directory(), "C:\\Windows\\system32");
    std::string system = os::system_description();
    EXPECT_EQ(system.rfind("Linux ", 0), 0u) << system;
    EXPECT_EQ(system.find('\n'), std::string::npos);
}
