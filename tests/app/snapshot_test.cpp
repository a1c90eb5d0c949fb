// Snapshots: the folder's files, the choice of screenshots, the window captures and the zip,
// read back with libzip; links left out.
#include <zip.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include <opencv2/imgcodecs.hpp>

#include "app/support/data_paths.h"
#include "app/support/log_file.h"
#include "app/support/snapshot.h"
#include "app/support/zip_folder.h"
#include "../support/scoped_env.h"
#include "data_folder_fixture.h"
#include "foundation/file_io.h"

namespace app_test {
namespace {

namespace files = foundation::files;
using app::support::_copy_recent_shots;
using app::support::ordered_json;
using app::support::write_snapshot;

struct ZipEntry {
    std::string name;
    std::string bytes;
    std::uint16_t method = 0;
    std::time_t mtime = 0;
};

// Every entry of the archive in its order, with its content.
std::vector<ZipEntry> read_zip(const fs::path& path) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (archive == nullptr) throw std::runtime_error("cannot open the zip");
    std::vector<ZipEntry> entries;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat);
        ZipEntry entry{stat.name, std::string(stat.size, '\0'), stat.comp_method, stat.mtime};
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        if (stat.size > 0) zip_fread(file, entry.bytes.data(), stat.size);
        zip_fclose(file);
        entries.push_back(std::move(entry));
    }
    zip_close(archive);
    return entries;
}

std::time_t seconds(fs::file_time_type time) {
    return std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(std::chrono::file_clock::to_sys(time)));
}

class Snapshot : public DataFolderTest {
protected:
    // Screenshots in the order given, the first the newest, a minute apart.
    void shots(const std::vector<std::string>& names) {
        const fs::path folder = data() / "screenshots";
        fs::create_directories(folder);
        const auto newest = fs::file_time_type::clock::now();
        for (std::size_t i = 0; i < names.size(); ++i) {
            write_text(folder / files::from_utf8(names[i]), "png " + names[i]);
            fs::last_write_time(folder / files::from_utf8(names[i]), newest - std::chrono::minutes(i));
        }
    }
    static std::vector<std::string> listed(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(files::to_utf8(entry.path().filename()));
        std::sort(names.begin(), names.end());
        return names;
    }
    const ordered_json settings{{"discord_webhook", "https://discord.com/api/webhooks/1/HIDDENxTOKEN"}};
};

TEST_F(Snapshot, TwelveNewestAndTheUsefulOnesAmongTheTwentyFourNewest) {
    for (const char* useful : {"live.png", "LIVE.PNG"}) {
        SCOPED_TRACE(useful);
        fs::remove_all(data() / "screenshots");
        std::vector<std::string> names;
        for (int i = 0; i < 30; ++i) names.push_back("step_" + std::to_string(100 + i) + ".png");
        names[19] = useful;
        names[27] = "storage_withdraw.png";  // useful, but not among the 24 newest
        names.insert(names.begin(), "notes.txt");
        shots(names);

        const fs::path dest = data() / ("copies_" + std::string(useful));
        std::vector<std::string> expected(names.begin() + 1, names.begin() + 13);
        expected.push_back(useful);
        EXPECT_EQ(_copy_recent_shots(dest), expected);
        EXPECT_EQ(listed(dest).size(), 13u);
        const fs::path source = data() / "screenshots" / useful;
        EXPECT_EQ(fs::last_write_time(dest / useful), fs::last_write_time(source));
        EXPECT_EQ(read_text(dest / useful), read_text(source));
    }
}

TEST_F(Snapshot, FewerThanTwelveAreAllTakenNewestFirst) {
    shots({"c.png", "ภาพ.png", "a.png"});
    EXPECT_EQ(_copy_recent_shots(data() / "copies"), (std::vector<std::string>{"c.png", "ภาพ.png", "a.png"}));
}

TEST_F(Snapshot, HoldsTheReportTheLogsTheShotsAndTheWindowsAndItsZipHoldsTheSameBytes) {
    // The second window cannot be captured: its picture fails and its screen shows black, as
    // while a game loads.
    client({0, 40});
    desktop.fail_captures_until(client({1100, 40}).hwnd, 1e9);
    shots({"live.png", "ภาพ.png"});
    app::support::append_log_line("09:00:00  เริ่ม");

    const fs::path zip = write_snapshot("09:00:00  เริ่ม\nline two  \n\n", settings);
    const std::string name = files::to_utf8(zip.stem());
    const fs::path folder = zip.parent_path() / zip.stem();
    EXPECT_EQ(zip.parent_path(), app::support::SNAPSHOT_DIR());
    EXPECT_EQ(zip.extension(), ".zip");
    EXPECT_TRUE(name.starts_with("v1.6.3_")) << name;
    EXPECT_EQ(name.size(), std::string("v1.6.3_20240613_090507").size());

    EXPECT_EQ(listed(folder), (std::vector<std::string>{"bot.log", "info.txt", "log.txt", "readme.txt", "shots", "windows"}));
    const std::string info = read_text(folder / "info.txt");
    EXPECT_TRUE(info.starts_with("Vostrani Bot v1.6.3\r\n"));
    EXPECT_NE(info.find("\r\nตั้งค่า\r\n{\r\n  \"discord_webhook\": \"(ตั้งแล้ว ความยาว"), std::string::npos);
    EXPECT_EQ(read_text(folder / "log.txt"), "09:00:00  เริ่ม\r\nline two\r\n");
    EXPECT_EQ(read_text(folder / "bot.log"), read_text(app::support::LOG_PATH()));
    EXPECT_EQ(fs::last_write_time(folder / "bot.log"), fs::last_write_time(app::support::LOG_PATH()));
    EXPECT_EQ(listed(folder / "shots"), (std::vector<std::string>{"live.png", "ภาพ.png"}));
    EXPECT_EQ(listed(folder / "windows"), (std::vector<std::string>{"game1.png", "game2.txt"}));
    const cv::Mat game1 = cv::imread(files::to_utf8(folder / "windows" / "game1.png"));
    EXPECT_EQ(game1.size(), cv::Size(1024, 768));
    EXPECT_EQ(read_text(folder / "windows" / "game2.txt"), "ได้ภาพว่างจากหน้าจอ");
    EXPECT_EQ(read_text(folder / "readme.txt"),
              "ส่งโฟลเดอร์นี้หรือไฟล์ zip มาได้ ไม่ต้องส่งทั้งโปรแกรม\r\nรูปจอเกมตอนนี้: game1.png\r\n"
              "รูปเก่าจากบอท: live.png, ภาพ.png\r\n");

    const auto entries = read_zip(zip);
    std::vector<std::string> names;
    for (const auto& entry : entries) names.push_back(entry.name);
    EXPECT_EQ(names, (std::vector<std::string>{
                         name + "/", name + "/shots/", name + "/windows/", name + "/bot.log", name + "/info.txt",
                         name + "/log.txt", name + "/readme.txt", name + "/shots/live.png", name + "/shots/ภาพ.png",
                         name + "/windows/game1.png", name + "/windows/game2.txt"}));
    for (const auto& entry : entries) {
        const fs::path on_disk = zip.parent_path() / files::from_utf8(entry.name);
        EXPECT_LE(std::abs(entry.mtime - seconds(fs::last_write_time(on_disk))), 2) << entry.name;
        EXPECT_EQ(entry.bytes.find("HIDDENxTOKEN"), std::string::npos) << entry.name;
        if (entry.name.ends_with("/")) continue;
        EXPECT_EQ(entry.bytes, read_text(on_disk)) << entry.name;
        EXPECT_EQ(entry.method, ZIP_CM_DEFLATE) << entry.name;
    }
}

TEST_F(Snapshot, WithNothingToTakeTheFoldersStandEmpty) {
    const fs::path zip = write_snapshot("", ordered_json::object());
    const fs::path folder = zip.parent_path() / zip.stem();
    EXPECT_EQ(listed(folder), (std::vector<std::string>{"info.txt", "log.txt", "readme.txt", "shots", "windows"}));
    EXPECT_TRUE(fs::is_empty(folder / "shots"));
    EXPECT_TRUE(fs::is_empty(folder / "windows"));
    EXPECT_EQ(read_text(folder / "log.txt"), "\r\n");
    EXPECT_EQ(read_text(folder / "readme.txt"),
              "ส่งโฟลเดอร์นี้หรือไฟล์ zip มาได้ ไม่ต้องส่งทั้งโปรแกรม\r\nรูปจอเกมตอนนี้: ไม่มี\r\nรูปเก่าจากบอท: ไม่มี\r\n");
}

TEST_F(Snapshot, WhileARunIsBusyNoWindowIsCaptured) {
    client({0, 40});
    client({1100, 40});
    desktop.clear_logs();
    const fs::path zip = write_snapshot("", ordered_json::object(), nullptr, [] { return true; });
    const fs::path folder = zip.parent_path() / zip.stem();
    EXPECT_EQ(listed(folder / "windows"), (std::vector<std::string>{"game1.txt", "game2.txt"}));
    EXPECT_EQ(read_text(folder / "windows" / "game2.txt"), "ไม่ได้จับภาพ กำลังเก็บของอยู่");
    EXPECT_NE(read_text(folder / "readme.txt").find("รูปจอเกมตอนนี้: ไม่มี\r\n"), std::string::npos);
    for (const auto& call : desktop.call_log())
        EXPECT_TRUE(call.name != "print_window" && call.name != "grab_screen" && call.name != "set_foreground_window")
            << call.name;
}

TEST_F(Snapshot, ASecondSnapshotInTheSameSecondReusesTheFolderAndWritesTheZipAnew) {
    const fs::path first = write_snapshot("first", ordered_json::object());
    const fs::path folder = first.parent_path() / first.stem();
    write_text(folder / "windows" / "game3.txt", "from a window closed since");
    fs::create_directory(folder / "windows" / "game1.png");  // the picture cannot be written there
    client({0, 40});

    const fs::path second = write_snapshot("second", ordered_json::object());
    ASSERT_EQ(second, first);
    EXPECT_EQ(read_text(folder / "log.txt"), "second\r\n");
    EXPECT_EQ(read_text(folder / "windows" / "game1.txt"), "เขียนไฟล์ภาพไม่ได้");
    EXPECT_NE(read_text(folder / "readme.txt").find("รูปจอเกมตอนนี้: ไม่มี\r\n"), std::string::npos);
    std::map<std::string, std::string> entries;
    for (const auto& entry : read_zip(second)) entries[entry.name.substr(entry.name.find('/'))] = entry.bytes;
    EXPECT_EQ(entries["/log.txt"], "second\r\n");
    EXPECT_EQ(entries["/windows/game3.txt"], "from a window closed since");
    EXPECT_EQ(entries["/windows/game1.txt"], "เขียนไฟล์ภาพไม่ได้");
}

// A symbolic link is never followed: what it points at, outside the program's folder, stays out of
// the snapshot and its zip, whether the link stands among the screenshots, as the log file or in
// the snapshot's folder itself.
TEST_F(Snapshot, LinksAreLeftOut) {
    const sim_test::TempFolder outside;
    write_text(outside.path() / "secret.png", "private picture");
    fs::create_directories(outside.path() / "private");
    write_text(outside.path() / "private" / "notes.txt", "private notes");
    shots({"a.png"});
    fs::create_symlink(outside.path() / "secret.png", data() / "screenshots" / "live.png");
    fs::create_symlink(outside.path() / "secret.png", app::support::LOG_PATH());

    const fs::path zip = write_snapshot("log", ordered_json::object());
    const fs::path folder = zip.parent_path() / zip.stem();
    EXPECT_EQ(listed(folder / "shots"), std::vector<std::string>{"a.png"});
    EXPECT_FALSE(fs::exists(folder / "bot.log"));
    EXPECT_NE(read_text(folder / "readme.txt").find("รูปเก่าจากบอท: a.png\r\n"), std::string::npos);

    fs::create_symlink(outside.path() / "secret.png", folder / "windows" / "game7.png");
    fs::create_directory_symlink(outside.path() / "private", folder / "private");
    app::support::zip_folder(zip.parent_path(), files::to_utf8(zip.stem()));
    std::vector<std::string> names;
    for (const auto& entry : read_zip(zip)) {
        names.push_back(entry.name.substr(entry.name.find('/')));
        for (const char* kept_out : {"private picture", "private notes"})
            EXPECT_EQ(entry.bytes.find(kept_out), std::string::npos) << entry.name;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"/", "/shots/", "/windows/", "/info.txt", "/log.txt", "/readme.txt",
                                               "/shots/a.png"}));
}

TEST_F(Snapshot, AFolderThatCannotBeMadeIsAnError) {
    write_text(data() / "snapshots", "a file in the folder's place");
    EXPECT_THROW(write_snapshot("log", ordered_json::object()), std::exception);
}

}  // namespace
}  // namespace app_test
