// Named mutexes: shared across processes and handles, existing while any handle is open (their
// lock files no longer than that), and kept to their own lock files whatever the name holds.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "os/process.h"
#include "os/system.h"
#include "sim/named_mutex.h"

namespace {

// Hands out names no other run shares and removes their lock files afterwards.
class NamedMutex : public ::testing::Test {
protected:
    std::string name(const std::string& what) {
        names_.push_back("Global\\VostraniTest_" + what + "_" + std::to_string(::getpid()));
        return names_.back();
    }
    void TearDown() override {
        for (const std::string& used : names_) std::filesystem::remove(sim::mutex_lock_path(used));
    }

private:
    std::vector<std::string> names_;
};

// What create_mutex reports in a fresh child process: its last error, or 255 for no handle.
int last_error_in_child(const std::string& name) {
    pid_t child = ::fork();
    if (child == 0) {
        os::Handle handle = os::create_mutex(false, name);
        ::_exit(handle == 0 ? 255 : static_cast<int>(os::get_last_error()));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST_F(NamedMutex, AnotherProcessSeesItWhileHeld) {
    std::string shared = name("process");
    os::Handle held = os::create_mutex(true, shared);
    ASSERT_NE(held, 0u);
    EXPECT_EQ(os::get_last_error(), os::ERROR_SUCCESS);
    EXPECT_EQ(last_error_in_child(shared), static_cast<int>(os::ERROR_ALREADY_EXISTS));

    ASSERT_TRUE(os::close_handle(held));
    EXPECT_EQ(last_error_in_child(shared), static_cast<int>(os::ERROR_SUCCESS));
}

TEST_F(NamedMutex, ExistsWhileAnyHandleIsOpen) {
    std::string shared = name("handles");
    os::Handle first = os::create_mutex(false, shared);
    ASSERT_NE(first, 0u);
    os::Handle second = os::create_mutex(false, shared);
    ASSERT_NE(second, 0u);
    EXPECT_EQ(os::get_last_error(), os::ERROR_ALREADY_EXISTS);

    os::close_handle(first);
    os::Handle third = os::create_mutex(false, shared);
    EXPECT_EQ(os::get_last_error(), os::ERROR_ALREADY_EXISTS);  // the second handle keeps it alive

    os::close_handle(second);
    EXPECT_TRUE(std::filesystem::exists(sim::mutex_lock_path(shared)));
    os::close_handle(third);
    EXPECT_FALSE(std::filesystem::exists(sim::mutex_lock_path(shared))) << "nobody holds the name";
    os::Handle fresh = os::create_mutex(false, shared);
    EXPECT_EQ(os::get_last_error(), os::ERROR_SUCCESS);
    os::close_handle(fresh);
}

TEST_F(NamedMutex, AwkwardNamesGetTheirOwnFiles) {
    // Names that a careless mapping would send to one file, or out of the folder.
    std::vector<std::string> names = {name("a/b"), name("a%2Fb"), name("a_2Fb"), name("a\\b"), name("a_b"),
                                      name("../x"), name("\xE0\xB8\x81")};
    std::vector<os::Handle> held;
    for (const std::string& each : names) {
        EXPECT_EQ(std::filesystem::path(sim::mutex_lock_path(each)).parent_path(), sim::kMutexFolder) << each;
        held.push_back(os::create_mutex(false, each));
        EXPECT_NE(held.back(), 0u) << each;
        EXPECT_EQ(os::get_last_error(), os::ERROR_SUCCESS) << each;
    }
    for (const char* dots : {".", ".."}) {
        std::string path = sim::mutex_lock_path(dots);
        EXPECT_EQ(std::filesystem::path(path).parent_path(), sim::kMutexFolder);
        EXPECT_NE(std::filesystem::path(path).filename(), dots);
    }
    for (os::Handle handle : held) os::close_handle(handle);
}

TEST_F(NamedMutex, FolderIsSharedAndPlantedLinksAreRefused) {
    std::string planted = name("planted");
    os::Handle probe = os::create_mutex(false, planted);
    ASSERT_NE(probe, 0u);
    os::close_handle(probe);

    struct stat folder {};
    ASSERT_EQ(::lstat(sim::kMutexFolder, &folder), 0);
    EXPECT_TRUE(S_ISDIR(folder.st_mode));
    EXPECT_EQ(folder.st_mode & 07777, 01777u);

    std::string path = sim::mutex_lock_path(planted);
    std::filesystem::path target =
        std::filesystem::temp_directory_path() / ("vostrani-planted-" + std::to_string(::getpid()));
    std::ofstream(target) << "someone's file\n";
    std::filesystem::remove(path);
    std::filesystem::create_symlink(target, path);
    EXPECT_EQ(os::create_mutex(false, planted), 0u);
    EXPECT_EQ(os::get_last_error(), os::ERROR_ACCESS_DENIED);
    std::filesystem::remove(target);
}
