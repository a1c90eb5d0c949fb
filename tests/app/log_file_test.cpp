// The log line's form and the log file: CR LF line ends, and the cut back above the limit that
// keeps whole lines and whole characters.
#include <QUtf8StringView>

#include <filesystem>
#include <string>

#include "app/support/data_paths.h"
#include "app/support/log_file.h"
#include "app/support/log_line.h"
#include "data_folder_fixture.h"

namespace app_test {
namespace {

using app::support::append_log_line;
using app::support::LOG_MAX_BYTES;
using app::support::LOG_PATH;
using app::support::log_line;

std::tm at(int hour, int minute, int second) {
    std::tm local{};
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    return local;
}

TEST(LogLine, StampsTheMessageAndCutsOnlyTheWhiteSpaceAtItsEnd) {
    const struct {
        std::string message;
        std::string line;
    } cases[] = {
        {"ready  \n", "09:05:07  ready"},
        {"  indented", "09:05:07    indented"},
        {"first\nsecond\n", "09:05:07  first\nsecond"},
        {"ข้อความ\u00a0\u3000\t\r\n", "09:05:07  ข้อความ"},
        {"broken \xff \n", "09:05:07  broken \xff"},
        {"", "09:05:07  "},
    };
    for (const auto& c : cases) EXPECT_EQ(log_line(c.message, at(9, 5, 7)), c.line) << c.message;
}

class LogFile : public DataFolderTest {
protected:
    static std::string file() { return read_text(LOG_PATH()); }

    // A log of exactly `size` bytes: whole copies of `line`, then a line of padding.
    static std::string log_of(std::size_t size, const std::string& line) {
        std::string text;
        while (text.size() + line.size() + 3 <= size) text += line;
        return text + std::string(size - text.size() - 2, 'x') + "\r\n";
    }

    static bool valid_utf8(const std::string& text) { return QUtf8StringView(text).isValidUtf8(); }
    static bool every_line_feed_after_cr(const std::string& text) {
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) return false;
        return true;
    }
};

TEST_F(LogFile, EntriesEndInCrLfInsideAsAtTheirEnd) {
    append_log_line(log_line("first\nsecond  \n", at(23, 59, 1)));
    append_log_line("  แค่นี้\r\n");
    EXPECT_EQ(file(), "23:59:01  first\r\nsecond\r\n  แค่นี้\r\n");
}

TEST_F(LogFile, AboveTheLimitOnlyTheLastHalfStaysFromALineStartAndTheNextLineJustAppends) {
    const std::string entry = "12:00:00  เก็บของเสร็จ";
    const struct {
        const char* name;
        std::string line;
        std::size_t size;
        bool cut;
    } cases[] = {
        {"ascii at the limit", "12:00:00  stored 42 items\r\n", LOG_MAX_BYTES, false},
        {"ascii above it", "12:00:00  stored 42 items\r\n", LOG_MAX_BYTES + 1, true},
        {"thai at the limit", "12:00:00  เก็บของเข้าคลังแล้ว 42 ชิ้น\r\n", LOG_MAX_BYTES, false},
        {"thai above it", "12:00:00  เก็บของเข้าคลังแล้ว 42 ชิ้น\r\n", LOG_MAX_BYTES + 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = log_of(c.size, c.line);
        ASSERT_EQ(before.size(), c.size);
        write_text(LOG_PATH(), before);
        append_log_line(entry);
        const std::string after = file();
        if (!c.cut) {
            EXPECT_EQ(after, before + entry + "\r\n");
            continue;
        }
        EXPECT_LE(after.size(), LOG_MAX_BYTES / 2 + entry.size() + 2);
        EXPECT_EQ(after.rfind(c.line, 0), 0u) << "the kept part begins with a whole line";
        EXPECT_TRUE(after.ends_with(entry + "\r\n"));
        EXPECT_TRUE(valid_utf8(after));
        EXPECT_TRUE(every_line_feed_after_cr(after));
        EXPECT_EQ(after.find("\uFFFD"), std::string::npos);

        append_log_line(entry);
        EXPECT_EQ(file(), after + entry + "\r\n");
    }
}

TEST_F(LogFile, UndecodableBytesBecomeReplacementCharactersOnlyWhenCut) {
    const std::string line = "12:00:00  ok\r\n";
    std::string broken = log_of(LOG_MAX_BYTES, line);
    broken.replace(LOG_MAX_BYTES - 1000, 2, "\xff\xfe");
    write_text(LOG_PATH(), broken);

    append_log_line("12:00:01  a");  // at the limit: appended as it is
    ASSERT_NE(file().find("\xff\xfe"), std::string::npos);
    append_log_line("12:00:02  b");  // now above it: cut
    const std::string after = file();
    EXPECT_EQ(after.find("\xff\xfe"), std::string::npos);
    EXPECT_NE(after.find("\uFFFD\uFFFD"), std::string::npos);
    EXPECT_TRUE(valid_utf8(after));
    EXPECT_TRUE(after.ends_with("12:00:01  a\r\n12:00:02  b\r\n"));
}

TEST_F(LogFile, ALineLongerThanTheKeptPartIsCutAtACharacterStart) {
    std::string thai;
    while (thai.size() < 600000) thai += "ก";  // three bytes each; the cut falls inside one
    write_text(LOG_PATH(), thai);
    append_log_line("end");
    const std::string after = file();
    EXPECT_TRUE(valid_utf8(after));
    EXPECT_EQ(after.find("\uFFFD"), std::string::npos);
    EXPECT_EQ(after.size(), LOG_MAX_BYTES / 2 - 1 + 5);  // one byte of the cut character dropped
}

TEST_F(LogFile, AnUnwritableFileIsIgnored) {
    fs::create_directory(LOG_PATH());  // a folder in the file's place
    EXPECT_NO_THROW(append_log_line("12:00:00  lost"));
    EXPECT_TRUE(fs::is_directory(LOG_PATH()));
    EXPECT_TRUE(fs::is_empty(LOG_PATH()));
}

}  // namespace
}  // namespace app_test
