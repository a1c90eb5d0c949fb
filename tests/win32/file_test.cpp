// Files written through the boundary: a new file takes the bytes and flushes them, and a new file
// is refused where a file is already, or where the folder is missing.
#include <fstream>
#include <iterator>
#include <string>

#include "fixtures.h"
#include "harness.h"
#include "os/file.h"
#include "os/process.h"

using namespace win32_test;

WIN32_TEST(a_new_file_is_written_flushed_and_refused_once_it_exists) {
    TemporaryFolder folder("vostrani-file");
    const std::string path = folder.path() + "\\ui_settings.json.part";
    const std::string text = "{\r\n  \"window_names\": {\"1\": \"ฟาร์ม\"}\r\n}";

    const os::Handle file = os::create_file(path, os::GENERIC_WRITE, 0, os::CREATE_NEW, os::FILE_ATTRIBUTE_NORMAL);
    REQUIRE(file != os::INVALID_HANDLE_VALUE);
    std::uint32_t written = 0;
    CHECK(os::write_file(file, text.data(), static_cast<std::uint32_t>(text.size()), written));
    CHECK_EQ(written, static_cast<std::uint32_t>(text.size()));
    CHECK(os::flush_file_buffers(file));
    CHECK(os::close_handle(file));
    std::ifstream in(path, std::ios::binary);
    CHECK_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), text);

    CHECK_EQ(os::create_file(path, os::GENERIC_WRITE, 0, os::CREATE_NEW, os::FILE_ATTRIBUTE_NORMAL),
             os::INVALID_HANDLE_VALUE);
    CHECK_EQ(os::get_last_error(), os::ERROR_FILE_EXISTS);
    CHECK_EQ(os::create_file(folder.path() + "\\missing\\file", os::GENERIC_WRITE, 0, os::CREATE_NEW,
                             os::FILE_ATTRIBUTE_NORMAL),
             os::INVALID_HANDLE_VALUE);
    CHECK_EQ(os::get_last_error(), os::ERROR_PATH_NOT_FOUND);
}
