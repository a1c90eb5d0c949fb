// The machine report, the clipboard pack and the open action, on a desktop of the test's own.
#include <QtGlobal>

#include <opencv2/core/version.hpp>

#include <string>
#include <vector>

#include "app/support/machine_report.h"
#include "app/support/open_in_explorer.h"
#include "data_folder_fixture.h"
#include "foundation/file_io.h"
#include "os/system.h"

namespace app_test {
namespace {

using app::support::_redact_settings;
using app::support::_scale_pct;
using app::support::clipboard_pack;
using app::support::collect_info;
using app::support::ordered_json;

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

// A webhook address of 121 characters whose token must never show.
const std::string kToken = "TOKEN" + std::string(59, 'x') + "TOKEN";
const std::string kWebhook = "https://discord.com/api/webhooks/123456789012345678/" + kToken;

class Report : public DataFolderTest {};

TEST_F(Report, HeaderNamesTheProgramTheMachineAndTheInputPath) {
    desktop.set_system_dpi(120);
    const auto lines = lines_of(collect_info(ordered_json::object()));
    ASSERT_GE(lines.size(), 18u);
    EXPECT_EQ(lines[0], "Vostrani Bot v1.6.3");
    EXPECT_TRUE(lines[1].starts_with("เวลา 20")) << lines[1];
    EXPECT_EQ(lines[1].size(), std::string("เวลา 2024-06-13 09:05:07").size());
    EXPECT_EQ(lines[2], "OS " + os::system_description());
    EXPECT_EQ(lines[3], std::string("Qt ") + qVersion() + " OpenCV " + CV_VERSION + " frozen=True");
    EXPECT_EQ(lines[4], "โฟลเดอร์ " + foundation::files::to_utf8(data()));
    EXPECT_EQ(lines[5], "จอเสมือน 0,0 2560x1440");
    EXPECT_EQ(lines[6], "DPI ระบบ 120 สเกล 125%");
    EXPECT_TRUE(lines[7].starts_with("INPUT {'backend': 'sendinput', 'interception': {'dll': ")) << lines[7];
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 13, lines.begin() + 18),
              (std::vector<std::string>{"", "จอเกม", "  ไม่เจอจอเกม", "", "ตั้งค่า"}));
    EXPECT_EQ(lines.back(), "");  // one final line feed
}

TEST_F(Report, OptionsInTheirPrintedForm) {
    const struct {
        const char* settings;
        std::vector<std::string> entries;  // entries 9 to 13
    } cases[] = {
        {"{}",
         {"ช่องถอน None จำนวน None", "ช่องถอนต่อจอ - จำนวน -", "Auto Battle None", "ใช้ไอเทมช่อง 7 จอ - จำนวน -",
          "แท็บเก็บของ -"}},
        {R"({"withdraw_slots": [1, 3], "withdraw_amounts": {"1": 100, "3": 2.5}, "withdraw_slots_by_index": {},
             "withdraw_amounts_by_index": {"2": {"1": 30}}, "enable_auto_battle": false,
             "use_item_by_index": {"1": true}, "use_item_times_by_index": {"1": 0}, "store_tabs": [1, 2, 3, 4]})",
         {"ช่องถอน [1, 3] จำนวน {'1': 100, '3': 2.5}", "ช่องถอนต่อจอ - จำนวน {'2': {'1': 30}}", "Auto Battle False",
          "ใช้ไอเทมช่อง 7 จอ {'1': True} จำนวน {'1': 0}", "แท็บเก็บของ [1, 2, 3, 4]"}},
        {R"({"withdraw_slots": ["C:\\a", 1.0, null], "withdraw_amounts": "as text", "withdraw_slots_by_index": false,
             "withdraw_amounts_by_index": 0, "enable_auto_battle": null, "use_item_by_index": "",
             "use_item_times_by_index": [], "store_tabs": 0.0})",
         {"ช่องถอน ['C:\\\\a', 1.0, None] จำนวน as text", "ช่องถอนต่อจอ - จำนวน -", "Auto Battle None",
          "ใช้ไอเทมช่อง 7 จอ - จำนวน -", "แท็บเก็บของ -"}},
    };
    for (const auto& c : cases) {
        const auto lines = lines_of(collect_info(ordered_json::parse(c.settings)));
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 8, lines.begin() + 13), c.entries) << c.settings;
    }
}

TEST_F(Report, GameWindowsWithTheirSizeDpiAndScale) {
    const auto first = client({0, 40});
    const auto second = client({1100, 40});
    desktop.move_window(second.hwnd, {1100, 40, 1100 + 1280, 40 + 720});
    desktop.set_window_dpi(first.hwnd, 144);
    desktop.set_window_dpi(second.hwnd, 0);
    const std::string report = collect_info(ordered_json::object());
    EXPECT_NE(report.find("\nจอเกม\n  จอ 1 hwnd=" + std::to_string(first.hwnd) +
                          " 1024x768 ที่ 0,40 DPI 144 สเกล 150% พร้อม\n  จอ 2 hwnd=" + std::to_string(second.hwnd) +
                          " 1280x720 ที่ 1100,40 DPI 0 สเกล - ขนาดผิด\n\nตั้งค่า\n"),
              std::string::npos)
        << report;
}

TEST_F(Report, ScaleIsWholePercentWithHalvesToEven) {
    const std::pair<int, const char*> cases[] = {{96, "100%"}, {120, "125%"}, {144, "150%"}, {108, "112%"},
                                                 {84, "88%"},  {0, "-"},      {-96, "-"}};
    for (const auto& [dpi, scale] : cases) EXPECT_EQ(_scale_pct(dpi), scale) << dpi;
}

TEST_F(Report, TheWebhookShowsOnlyByItsLengthAndTheRecordStaysAsItWas) {
    ASSERT_EQ(kWebhook.size(), 121u);
    const ordered_json settings{{"discord_webhook", kWebhook}, {"window_names", {{"1", "ฟาร์ม"}}}};
    const std::string report = collect_info(settings);
    EXPECT_EQ(settings.at("discord_webhook"), kWebhook);
    EXPECT_EQ(report.find(kToken), std::string::npos);
    EXPECT_TRUE(report.ends_with("ตั้งค่า\n{\n  \"discord_webhook\": \"(ตั้งแล้ว ความยาว 121)\",\n"
                                 "  \"window_names\": {\n    \"1\": \"ฟาร์ม\"\n  }\n}\n"))
        << report;
    EXPECT_EQ(clipboard_pack("log", settings).find(kToken), std::string::npos);

    // Thai counts by characters; an address that is not set stays as it is stored.
    EXPECT_EQ(_redact_settings({{"discord_webhook", "ลิงก์"}}).at("discord_webhook"), "(ตั้งแล้ว ความยาว 5)");
    for (const char* stored : {R"({"discord_webhook": ""})", R"({"discord_webhook": null})", "{}"})
        EXPECT_EQ(_redact_settings(ordered_json::parse(stored)), ordered_json::parse(stored)) << stored;
}

TEST_F(Report, FurtherFactsOnlyWhenGiven) {
    const ordered_json settings = ordered_json::object();
    for (const ordered_json& none : {ordered_json(), ordered_json::object()}) {
        const std::string report = collect_info(settings, none);
        EXPECT_TRUE(report.ends_with("ตั้งค่า\n{}\n"));
        EXPECT_EQ(report.find("เพิ่มเติม"), std::string::npos);
    }
    const ordered_json extra{{"ขั้น", "เปิดคลัง"}, {"tries", 3}, {"boxes", {"a", "b"}}};
    EXPECT_TRUE(collect_info(settings, extra)
                    .ends_with("ตั้งค่า\n{}\n\nเพิ่มเติม\n  ขั้น: เปิดคลัง\n  tries: 3\n  boxes: ['a', 'b']\n"));
}

TEST_F(Report, ThePackIsTheReportThenThePathThenTheLog) {
    const ordered_json settings{{"store_tabs", {1}}};
    const std::string report = collect_info(settings);
    const std::string head = report.substr(0, report.size() - 1);  // without its final line feed
    const fs::path zip = data() / "snapshots" / "v1.6.3_20240613_090507.zip";
    const struct {
        std::optional<fs::path> path;
        std::string log;
        std::string tail;
    } cases[] = {
        {std::nullopt, "09:05:07  เริ่ม\n09:05:08  จบ\n\n", "\n\n----- ข้อความทำงาน -----\n09:05:07  เริ่ม\n09:05:08  จบ\n"},
        {zip, "09:05:07  เริ่ม\n",
         "\nไฟล์ข้อมูลเครื่อง " + foundation::files::to_utf8(zip) + "\n\n----- ข้อความทำงาน -----\n09:05:07  เริ่ม\n"},
        {std::nullopt, "", "\n\n----- ข้อความทำงาน -----\n\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(clipboard_pack(c.log, settings, c.path), head + c.tail);
}

TEST_F(Report, OpenShowsThePathOrTheFolderThatWouldHoldIt) {
    const fs::path file = data() / "สรุป.zip";
    write_text(file, "zip");
    app::support::open_in_explorer(file);
    app::support::open_in_explorer(data() / "gone" / "old.zip");
    EXPECT_EQ(desktop.recording_host()->opened_paths(),
              (std::vector<std::string>{foundation::files::to_utf8(file), foundation::files::to_utf8(data() / "gone")}));
}

}  // namespace
}  // namespace app_test
