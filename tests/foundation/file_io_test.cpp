// Whole-file writes: each write works in a temporary file of its own, so writers at once never
// spoil each other's file, and no temporary file stays behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "foundation/file_io.h"
#include "../support/scoped_env.h"

namespace foundation::files {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> names_in(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Two panels, or a second copy of the program, saving the same file while it is read.
TEST(FileWrites, WritersAtOnceEachReplaceTheFileWhole) {
    sim_test::TempFolder temp;
    const fs::path path = temp.path() / "ui_settings.json";
    constexpr int kWriters = 4;
    constexpr int kWrites = 60;
    std::vector<Bytes> contents;
    for (int i = 0; i < kWriters; ++i) contents.emplace_back(std::size_t{4096} * (i + 1), static_cast<std::uint8_t>('a' + i));

    std::atomic<int> failed{0};
    std::atomic<int> finished{0};
    std::vector<std::thread> writers;
    for (int i = 0; i < kWriters; ++i) {
        writers.emplace_back([&, i] {
            for (int n = 0; n < kWrites; ++n)
                if (!write_all(path, contents[i])) ++failed;
            ++finished;
        });
    }
    int reads = 0;
    int spoiled = 0;
    while (finished < kWriters) {
        const std::optional<Bytes> bytes = read_all(path);
        if (!bytes) continue;  // before the first write
        ++reads;
        if (std::find(contents.begin(), contents.end(), *bytes) == contents.end()) ++spoiled;
    }
    for (std::thread& writer : writers) writer.join();

    EXPECT_EQ(failed, 0);
    EXPECT_EQ(spoiled, 0) << "of " << reads << " reads";
    EXPECT_EQ(names_in(temp.path()), std::vector<std::string>{"ui_settings.json"});
}

TEST(FileWrites, AFailedWriteLeavesNothingBehind) {
    sim_test::TempFolder temp;
    fs::create_directories(temp.path() / "folder" / "inside");
    const fs::path cases[] = {temp.path() / "missing" / "file", temp.path() / "folder"};
    for (const fs::path& path : cases) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(write_all(path, Bytes{'x'}));
        EXPECT_EQ(names_in(temp.path()), std::vector<std::string>{"folder"});
        EXPECT_EQ(names_in(temp.path() / "folder"), std::vector<std::string>{"inside"});
    }
}

}  // namespace
}  // namespace foundation::files
