// Whole-file writes: each write works in a temporary file of its own, so writers at once never
// spoil each other's file, and no temporary file stays behind; what saves cut short by the end of
// their process leave is taken away, and only that.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "foundation/file_io.h"
#include "../support/saving_process.h"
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

TEST(StaleTemporaries, OnlyFilesOfTheWritersOwnFormGoAndNothingBelowTheFolder) {
    sim_test::TempFolder temp;
    const fs::path folder = temp.path();
    const std::vector<std::string> stale{"ui_settings.json.0123456789abcdef-0.part", "bot.log.fedcba9876543210-17.part",
                                         "ภาพ.png.00000000000000ff-3.part"};
    const std::vector<std::string> other_forms{
        ".0123456789abcdef-1.part",
        "ui_settings.json",
        "ui_settings.json.0123456789ABCDEF-1.part",
        "ui_settings.json.0123456789abcde-1.part",
        "ui_settings.json.0123456789abcdef+1.part",
        "ui_settings.json.0123456789abcdef-.part",
        "ui_settings.json.0123456789abcdef-01.part",
        "ui_settings.json.0123456789abcdef-1.PART",
        "ui_settings.json.0123456789abcdef-1.part.bak",
        "ui_settings.json.0123456789abcdeg-1.part",
        "ui_settings.json.part",
        "ui_settings.json0123456789abcdef-1.part",
    };
    for (const std::string& name : stale) std::ofstream(folder / name) << "x";
    for (const std::string& name : other_forms) std::ofstream(folder / name) << "x";
    fs::create_directories(folder / "inside");
    std::ofstream(folder / "inside" / stale[0]) << "x";  // below the folder
    fs::create_directory(folder / "snapshot.0123456789abcdef-1.part");
    fs::create_symlink(folder / "ui_settings.json", folder / "link.0123456789abcdef-1.part");

    remove_stale_temporaries(folder);

    std::vector<std::string> kept = other_forms;
    for (const char* name : {"inside", "link.0123456789abcdef-1.part", "snapshot.0123456789abcdef-1.part"})
        kept.push_back(name);
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(names_in(folder), kept);
    EXPECT_EQ(names_in(folder / "inside"), std::vector<std::string>{stale[0]});
    remove_stale_temporaries(folder / "missing");  // nothing to look at is no error
}

// Saves killed in the middle leave their temporary files, and the clean-up takes them; a save that
// is still under way in a live process keeps its own until that process ends too.
TEST(StaleTemporaries, KilledSavesLeaveFilesThatGoWhileALiveSaveKeepsItsOwn) {
    sim_test::TempFolder temp;
    const fs::path path = temp.path() / "ui_settings.json";
    for (int kills = 0; kills < 3; ++kills) {
        sim_test::SavingProcess saving(path);
        EXPECT_FALSE(saving.stop_mid_save().empty());
        saving.kill();
    }
    sim_test::SavingProcess live(path);
    const fs::path under_way = live.stop_mid_save();
    ASSERT_EQ(sim_test::temporaries_of(path).size(), 4u);

    remove_stale_temporaries(temp.path());
    EXPECT_EQ(sim_test::temporaries_of(path), std::set<fs::path>{under_way});

    live.kill();
    remove_stale_temporaries(temp.path());
    EXPECT_TRUE(sim_test::temporaries_of(path).empty());
}

}  // namespace
}  // namespace foundation::files
