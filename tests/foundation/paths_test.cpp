// The data folder decision, the screenshots folder and the user templates lookup.
#include "foundation/paths.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "desktop_fixture.h"
#include "foundation/file_io.h"
#include "../support/scoped_env.h"

namespace foundation::paths {
namespace {

namespace fs = std::filesystem;
using testing::ScopedSetting;

class Paths : public ::testing::Test {
protected:
    ~Paths() override {
        std::error_code ignored;
        fs::current_path(cwd, ignored);
    }

    // A folder that can never be created, even by root: its parent is a file.
    fs::path unwritable() {
        files::write_all(root / "a-file", files::Bytes{'x'});
        return root / "a-file" / "folder";
    }

    sim_test::TempFolder temp;
    fs::path root = temp.path();
    fs::path cwd = fs::current_path();
    sim_test::ScopedEnv share{"XDG_DATA_HOME", (root / "share").string()};
};

// A writable install root is the data folder; on a full disk the probe cannot be written and the
// per-user folder is taken. Either way no probe file stays.
TEST_F(Paths, TheInstallRootIsTheDataFolderWhenItTakesTheProbeAndKeepsNoProbe) {
    const std::pair<std::optional<std::uint64_t>, fs::path> cases[] = {{std::nullopt, root / "install"},
                                                                       {0, root / "share" / "VostraniBot"}};
    for (const auto& [disk_free, data] : cases) {
        SCOPED_TRACE(disk_free ? "full disk" : "room");
        sim::Desktop desktop;
        sim::DesktopScope scope{desktop};
        desktop.set_disk_free(disk_free);
        const fs::path install = root / "install";
        EXPECT_EQ(detail::decide_data_root(install), data);
        EXPECT_TRUE(fs::is_directory(install));
        EXPECT_FALSE(fs::exists(install / ".vos_write_ok"));
        EXPECT_FALSE(fs::exists(install / ".vos_write_ok.part"));
    }
}

TEST_F(Paths, OtherwiseThePerUserFolderIsCreated) {
    const fs::path expected = root / "share" / "VostraniBot";
    EXPECT_EQ(fallback_data_root(), expected);
    EXPECT_FALSE(fs::exists(expected));
    EXPECT_EQ(detail::decide_data_root(unwritable()), expected);
    EXPECT_TRUE(fs::is_directory(expected));
}

TEST_F(Paths, ThePerUserFolderThatCannotBeCreatedIsAnError) {
    const sim_test::ScopedEnv broken{"XDG_DATA_HOME", unwritable().string()};
    EXPECT_THROW(detail::decide_data_root(unwritable()), fs::filesystem_error);
}

TEST_F(Paths, TheDataFolderIsDecidedOnceAndBecomesTheWorkingDirectory) {
    // The tests run from a folder of their own, never the program's.
    EXPECT_NE(install_root(), fs::weakly_canonical(VOSTRANI_PROGRAM_FOLDER));
    EXPECT_EQ(data_root(), install_root());  // the build folder is writable
    EXPECT_EQ(app_root(), data_root());
    EXPECT_EQ(bundle_root(), install_root());
    EXPECT_EQ(ensure_writable_cwd(), data_root());
    EXPECT_EQ(fs::current_path(), data_root());
}

TEST_F(Paths, ScreenshotsFolderFollowsTheSetting) {
    const fs::path absolute = root / "shots";
    {
        const ScopedSetting setting(config::SCREENSHOT_DIR, files::to_utf8(absolute));
        EXPECT_EQ(screenshots_dir(), absolute);
        EXPECT_TRUE(fs::is_directory(absolute));
    }
    {
        // An absolute folder that refuses writing gives way to the data folder's "screenshots".
        const ScopedSetting setting(config::SCREENSHOT_DIR, unwritable().string());
        EXPECT_EQ(screenshots_dir(), data_root() / "screenshots");
    }
    {
        const fs::path relative = fs::path("foundation_paths_test_shots") / "today";
        const ScopedSetting setting(config::SCREENSHOT_DIR, relative.string());
        EXPECT_EQ(screenshots_dir(), data_root() / relative);
        EXPECT_TRUE(fs::is_directory(data_root() / relative));
        fs::remove_all(data_root() / "foundation_paths_test_shots");
    }
}

TEST_F(Paths, DriveExistsForPathsWithoutADrive) {
    EXPECT_TRUE(drive_exists("/no/such/folder"));
    EXPECT_TRUE(drive_exists("relative"));
}

TEST_F(Paths, UserTemplateFoldersAreListedOnceIgnoringLetterCase) {
    // The working directory's folder differs from the per-user one only in letter case.
    const fs::path same_but_case = root / "SHARE" / "vostranibot";
    fs::create_directories(same_but_case);
    fs::current_path(same_but_case);
    const auto roots = user_template_roots();
    ASSERT_EQ(roots.size(), 2u);  // the data folder is the install root here
    EXPECT_EQ(roots[0], data_root() / "user_templates");
    EXPECT_EQ(roots[1], root / "share" / "VostraniBot" / "user_templates");
}

TEST_F(Paths, FindUserTemplateTakesTheFirstFolderHoldingTheFile) {
    const std::string name = "foundation_paths_test_template.png";
    const fs::path per_user = root / "share" / "VostraniBot" / "user_templates";
    fs::create_directories(per_user / "a_folder.png");  // a folder of that name does not count
    files::write_all(per_user / name, files::Bytes{'1'});
    EXPECT_EQ(find_user_template(name), per_user / name);
    EXPECT_EQ(find_user_template("a_folder.png"), std::nullopt);
    EXPECT_EQ(find_user_template("missing.png"), std::nullopt);

    const fs::path in_data = user_templates_dir() / name;
    files::write_all(in_data, files::Bytes{'2'});
    EXPECT_EQ(find_user_template(name), in_data);
    fs::remove(in_data);
}

}  // namespace
}  // namespace foundation::paths
