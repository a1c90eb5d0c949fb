// Processes through the boundary: the Toolhelp snapshot, opening processes and their image names.
#include <algorithm>
#include <cctype>
#include <string>

#include "harness.h"
#include "os/process.h"
#include "os/system.h"

using namespace win32_test;

namespace {

constexpr std::uint32_t kNoMoreFiles = 18;          // ERROR_NO_MORE_FILES
constexpr std::uint32_t kInvalidParameter = 87;     // ERROR_INVALID_PARAMETER
constexpr std::uint32_t kInsufficientBuffer = 122;  // ERROR_INSUFFICIENT_BUFFER

std::string lower_file_name(const std::string& path) {
    std::string name = path.substr(path.find_last_of('\\') + 1);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

std::vector<os::ProcessEntry> snapshot_entries() {
    std::vector<os::ProcessEntry> entries;
    os::Handle snapshot = os::create_toolhelp32_snapshot(os::TH32CS_SNAPPROCESS, 0);
    if (snapshot == os::INVALID_HANDLE_VALUE || snapshot == 0) return entries;
    os::ProcessEntry entry;
    for (bool more = os::process32_first(snapshot, entry); more; more = os::process32_next(snapshot, entry))
        entries.push_back(entry);
    os::close_handle(snapshot);
    return entries;
}

}  // namespace

WIN32_TEST(snapshot_lists_this_process_by_image_name) {
    os::Handle snapshot = os::create_toolhelp32_snapshot(os::TH32CS_SNAPPROCESS, 0);
    REQUIRE(snapshot != os::INVALID_HANDLE_VALUE && snapshot != 0);
    os::ProcessEntry entry;
    std::size_t count = 0;
    bool found_self = false;
    for (bool more = os::process32_first(snapshot, entry); more; more = os::process32_next(snapshot, entry)) {
        ++count;
        if (entry.th32ProcessID != os::get_current_process_id()) continue;
        found_self = true;
        CHECK_EQ(entry.szExeFile, std::string("win32_tests.exe"));
        CHECK(entry.cntThreads >= 1);
    }
    CHECK_EQ(os::get_last_error(), kNoMoreFiles);
    CHECK(found_self);
    CHECK(count > 1);
    CHECK(os::close_handle(snapshot));
    CHECK(!os::close_handle(snapshot));
    CHECK_EQ(os::get_last_error(), os::ERROR_INVALID_HANDLE);
}

WIN32_TEST(image_names_through_the_process_queries) {
    const std::string self_path = os::get_module_file_name();
    os::Handle limited = os::open_process(os::PROCESS_QUERY_LIMITED_INFORMATION, false, os::get_current_process_id());
    REQUIRE(limited != 0);
    CHECK_EQ(os::query_full_process_image_name(limited, 0), std::optional<std::string>(self_path));
    CHECK(!os::query_full_process_image_name(limited, 0, 4));
    CHECK_EQ(os::get_last_error(), kInsufficientBuffer);
    os::close_handle(limited);

    os::Handle full =
        os::open_process(os::PROCESS_QUERY_INFORMATION | os::PROCESS_VM_READ, false, os::get_current_process_id());
    REQUIRE(full != 0);
    CHECK_EQ(os::get_module_file_name_ex(full, 0), std::optional<std::string>(self_path));
    os::close_handle(full);

    // Another process: its image path names the file the snapshot names.
    bool compared = false;
    for (const os::ProcessEntry& entry : snapshot_entries()) {
        if (entry.th32ProcessID == os::get_current_process_id() || compared) continue;
        os::Handle other = os::open_process(os::PROCESS_QUERY_LIMITED_INFORMATION, false, entry.th32ProcessID);
        if (!other) continue;
        auto path = os::query_full_process_image_name(other, 0);
        os::close_handle(other);
        if (!path) continue;
        CHECK_EQ(lower_file_name(*path), lower_file_name(entry.szExeFile));
        compared = true;
    }
    CHECK(compared);

    CHECK_EQ(os::open_process(os::PROCESS_QUERY_LIMITED_INFORMATION, false, 0), os::Handle{0});
    CHECK_EQ(os::get_last_error(), kInvalidParameter);
}
