// Files written through the boundary on the host's file system: a new file takes its bytes, and
// the refusals carry the codes Windows gives.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "os/file.h"
#include "os/process.h"
#include "../support/scoped_env.h"

namespace {

os::Handle create_new(const std::filesystem::path& path) {
    return os::create_file(path.string(), os::GENERIC_WRITE, 0, os::CREATE_NEW, os::FILE_ATTRIBUTE_NORMAL);
}

TEST(OsFile, ANewFileIsWrittenFlushedAndClosed) {
    sim_test::TempFolder temp;
    const auto path = temp.path() / "ui_settings.json.part";
    const std::string text = "{\n  \"window_names\": {\"1\": \"ฟาร์ม\"}\n}";
    const os::Handle file = create_new(path);
    ASSERT_NE(file, os::INVALID_HANDLE_VALUE);
    std::uint32_t written = 0;
    EXPECT_TRUE(os::write_file(file, text.data(), static_cast<std::uint32_t>(text.size()), written));
    EXPECT_EQ(written, text.size());
    EXPECT_TRUE(os::flush_file_buffers(file));
    EXPECT_TRUE(os::close_handle(file));
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), text);

    EXPECT_FALSE(os::write_file(file, text.data(), 1, written)) << "closed";
    EXPECT_EQ(os::get_last_error(), os::ERROR_INVALID_HANDLE);
    EXPECT_FALSE(os::flush_file_buffers(file));
    EXPECT_EQ(os::get_last_error(), os::ERROR_INVALID_HANDLE);
}

TEST(OsFile, ANewFileIsRefusedWhereAFileIsOrNoFolderIs) {
    sim_test::TempFolder temp;
    std::ofstream(temp.path() / "taken") << "kept";
    const std::pair<std::filesystem::path, std::uint32_t> cases[] = {
        {temp.path() / "taken", os::ERROR_FILE_EXISTS}, {temp.path() / "missing" / "file", os::ERROR_PATH_NOT_FOUND}};
    for (const auto& [path, error] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(create_new(path), os::INVALID_HANDLE_VALUE);
        EXPECT_EQ(os::get_last_error(), error);
    }
    std::ifstream in(temp.path() / "taken");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "kept");
}

TEST(OsFile, AFileCreatedAlwaysIsEmptiedFirst) {
    sim_test::TempFolder temp;
    const auto path = temp.path() / ".vos_write_ok";
    std::ofstream(path) << "an older, longer probe";
    const os::Handle file = os::create_file(path.string(), os::GENERIC_WRITE, 0, os::CREATE_ALWAYS, os::FILE_ATTRIBUTE_NORMAL);
    ASSERT_NE(file, os::INVALID_HANDLE_VALUE);
    std::uint32_t written = 0;
    EXPECT_TRUE(os::write_file(file, "1", 1, written));
    EXPECT_TRUE(os::close_handle(file));
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "1");
}

}  // namespace
