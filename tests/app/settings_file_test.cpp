// The settings file: its exact bytes, a round trip through a restart, damaged and hand-edited
// files, and saves that cannot write.
#include <filesystem>
#include <fstream>

#include "app/settings/settings_file.h"
#include "app/support/machine_report.h"
#include "event_waits.h"
#include "foundation/config.h"
#include "panel_fixture.h"

namespace app_test {
namespace {

namespace fs = std::filesystem;
namespace config = foundation::config;

const char* const kFirstSave = R"({
  "interval_minutes": 30.0,
  "enable_auto_battle": true,
  "store_clicks": 50,
  "store_clicks_min": 50,
  "store_clicks_max": 50,
  "store_tabs": [
    1,
    2,
    3,
    4
  ],
  "use_item_times": 0,
  "use_item_times_hwnd": {},
  "use_item_times_by_index": {},
  "store_check_ammo_hwnds": [],
  "store_check_ammo_by_index": [],
  "use_item_hwnds": [],
  "use_item_by_index": [],
  "withdraw_amount": 100,
  "withdraw_slots": [
    1
  ],
  "withdraw_amounts": {
    "1": 100,
    "2": 100,
    "3": 100,
    "4": 100,
    "5": 100,
    "6": 100,
    "7": 100
  },
  "withdraw_slots_hwnd": {},
  "withdraw_slots_by_index": {},
  "withdraw_amounts_hwnd": {},
  "withdraw_amounts_by_index": {},
  "discord_webhook": "",
  "selected_hwnds": [],
  "selected_indexes": [],
  "window_intervals": {},
  "window_intervals_by_index": {},
  "window_intervals_max": {},
  "window_intervals_max_by_index": {},
  "window_names": {},
  "window_names_by_index": {}
})";

using SettingsFile = PanelTest;

TEST_F(SettingsFile, TheFirstSaveWithoutFileOrWindowWritesTheDefaults) {
    open();
    EXPECT_FALSE(file_exists()) << "building the window saves nothing";
    panel()._persist();
    EXPECT_EQ(file_text(), kFirstSave);
    EXPECT_EQ(host().webhooks, (std::vector<std::string>{"", ""}));
}

TEST_F(SettingsFile, NamesMinutesAndTheProtectedAddressComeBackAfterARestart) {
    const auto game = client(16);
    open();
    type_into(panel()._window_names.begin()->second, QString::fromUtf8("ฟาร์ม ทอง"));
    type_into(panel().detail_min, "1.5");
    type_into(panel().detail_max, "0.10000000000000009");
    const std::string address = "https://discord.com/api/webhooks/123/secret";
    type_into(panel().discord_hook, QString::fromStdString("  " + address + " "), false);
    click(panel().detail_min);  // the webhook entry is left

    const std::string text = file_text();
    EXPECT_NE(text.find("\"window_names\": {\n    \"" + std::to_string(game.hwnd) + "\": \"ฟาร์ม ทอง\""),
              std::string::npos);
    EXPECT_NE(text.find("\"window_intervals\": {\n    \"" + std::to_string(game.hwnd) + "\": 0.10000000000000009"),
              std::string::npos)
        << "the range is saved ordered";
    EXPECT_NE(text.find("\"window_intervals_max_by_index\": {\n    \"1\": 1.5"), std::string::npos);
    EXPECT_EQ(text.find("secret"), std::string::npos) << "the address never stands in the clear";
    EXPECT_EQ(file()["discord_webhook"].get<std::string>().rfind("protected:", 0), 0u);
    EXPECT_EQ(panel()._saved["discord_webhook"], address);
    EXPECT_EQ(host().webhooks.back(), address);

    ui.reset();
    open();
    EXPECT_EQ(panel()._window_names.begin()->second->text(), QString::fromUtf8("ฟาร์ม ทอง"));
    EXPECT_EQ(panel().detail_min->text(), "0.10000000000000009");
    EXPECT_EQ(panel().detail_max->text(), "1.5");
    EXPECT_EQ(panel().discord_hook->text().toStdString(), address);
    EXPECT_EQ(host().webhooks.front(), address);
}

TEST_F(SettingsFile, AValidFileWithAByteOrderMarkIsRead) {
    write_file("\xEF\xBB\xBF{\"interval_minutes\": 45}");
    BarePanel bare(settings_path());
    EXPECT_DOUBLE_EQ(bare.panel._default_interval_minutes(), 45);
    EXPECT_FALSE(fs::exists(app::settings::damaged_settings_path(settings_path())));
    QTest::qWait(50);
    EXPECT_TRUE(bare.host.log.empty());
}

TEST_F(SettingsFile, ADamagedFileIsKeptAsideAndTheProgramStartsWithDefaults) {
    const std::string cases[] = {"{\"interval_minutes\": 45, \"store", "[]", "{\"window_names\": {\"1\": \"\xFF\xFE\"}}",
                                 "", "null"};
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes);
        write_file(bytes);
        BarePanel bare(settings_path());
        EXPECT_DOUBLE_EQ(bare.panel._default_interval_minutes(), 30);
        EXPECT_FALSE(file_exists()) << "moved aside before anything writes";
        const auto kept = foundation::files::read_all(app::settings::damaged_settings_path(settings_path()));
        ASSERT_TRUE(kept);
        EXPECT_EQ(std::string(kept->begin(), kept->end()), bytes);
        EXPECT_TRUE(bare.host.log.empty()) << "the line waits until the log exists";
        EXPECT_TRUE(pump_until([&] { return !bare.host.log.empty(); }));
        EXPECT_EQ(bare.host.log, (std::vector<std::string>{
                                     "ไฟล์ตั้งค่าเสีย เก็บไว้เป็น ui_settings.json.bad แล้วใช้ค่าเริ่มต้น"}));
        bare.panel._persist();
        EXPECT_EQ(file_text(), kFirstSave);
        fs::remove(settings_path());
    }
}

TEST_F(SettingsFile, AFolderAtThePathIsKeptAsideToo) {
    fs::create_directory(settings_path());
    std::ofstream(settings_path() / "inside") << "x";
    open();
    EXPECT_TRUE(fs::exists(app::settings::damaged_settings_path(settings_path()) / "inside"));
    panel()._persist();
    EXPECT_EQ(file_text(), kFirstSave);
}

TEST_F(SettingsFile, ADamagedFileThatCannotBeKeptAsideIsSaidSoAndReplacedOnlyByASave) {
    const fs::path bad = app::settings::damaged_settings_path(settings_path());
    fs::create_directories(bad / "mine");  // a folder in the way, which the move may not empty
    const std::string damaged = "{\"interval_minutes\": 45, \"store";
    write_file(damaged);
    BarePanel bare(settings_path());
    EXPECT_EQ(file_text(), damaged) << "left where it is";
    EXPECT_TRUE(fs::exists(bad / "mine"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !bare.host.log.empty(); }, 5000));
    EXPECT_EQ(bare.host.log, (std::vector<std::string>{"ไฟล์ตั้งค่าเสีย เก็บไว้เป็น ui_settings.json.bad ไม่ได้ "
                                                       "ใช้ค่าเริ่มต้น และการบันทึกครั้งถัดไปจะเขียนทับไฟล์นี้"}));
    bare.panel._persist();
    EXPECT_EQ(file_text(), kFirstSave);
    EXPECT_TRUE(fs::exists(bad / "mine"));
}

// Settings whose window names for many window numbers fill `size` bytes, blanks making up the rest.
std::string many_names_file(std::size_t size, std::size_t& names) {
    std::string text = R"({"interval_minutes": 45, "window_names_by_index": {"0": "w")";
    names = 1;
    for (; text.size() + 32 < size; ++names)
        text += ", \"" + std::to_string(names) + "\": \"w" + std::to_string(names) + "\"";
    text += "}}";
    text.resize(size, ' ');
    return text;
}

TEST_F(SettingsFile, AFileFarLargerThanAnyTheProgramWritesIsDamagedAndOneWithinTheLimitIsReadWhole) {
    std::size_t names = 0;
    write_file(many_names_file(app::settings::kLargestSettingsFile, names));
    {
        BarePanel bare(settings_path());
        EXPECT_DOUBLE_EQ(bare.panel._default_interval_minutes(), 45);
        EXPECT_EQ(bare.panel._saved["window_names_by_index"].size(), names);
        EXPECT_FALSE(fs::exists(app::settings::damaged_settings_path(settings_path())));
    }

    write_file(many_names_file(app::settings::kLargestSettingsFile + 1, names));
    BarePanel bare(settings_path());
    EXPECT_DOUBLE_EQ(bare.panel._default_interval_minutes(), 30);
    std::error_code error;
    EXPECT_EQ(fs::file_size(app::settings::damaged_settings_path(settings_path()), error),
              app::settings::kLargestSettingsFile + 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !bare.host.log.empty(); }, 5000));
    EXPECT_EQ(bare.host.log, (std::vector<std::string>{
                                 "ไฟล์ตั้งค่าเสีย เก็บไว้เป็น ui_settings.json.bad แล้วใช้ค่าเริ่มต้น"}));
}

// A hand-edited value nested far deeper than any the program writes: the save copies and writes
// the saved value, and the support report copies and prints every member.
TEST_F(SettingsFile, AValueNestedTooDeepCountsAsAbsentForItsOwnKeyAndNothingOverflows) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    write_file(R"({"interval_minutes": 45, "window_intervals_by_index": {"2": 20, "1": )" + deep +
               R"(}, "unknown": )" + deep + R"(, "window_names_by_index": {"1": "farm"}})");
    BarePanel bare(settings_path());
    EXPECT_FALSE(fs::exists(app::settings::damaged_settings_path(settings_path())));
    const std::string report = app::support::clipboard_pack("", bare.panel._saved);
    EXPECT_EQ(report.find("unknown"), std::string::npos);
    EXPECT_NE(report.find("farm"), std::string::npos);
    bare.panel._persist();
    const json saved = file();
    EXPECT_EQ(saved["interval_minutes"], 45.0);
    EXPECT_TRUE(saved["window_intervals_by_index"] == json::object()) << "the whole key, window 2's value with it";
    EXPECT_EQ(saved["window_names_by_index"], json({{"1", "farm"}}));
}

// The hotbar presses for windows without a count of their own are the first listed window's count
// as the panel holds it, never the value the file held before.
TEST_F(SettingsFile, TheHotbarPressesForAllWindowsAreTheFirstListedWindowsCountAsShown) {
    write_file(R"({"use_item_times": 3})");
    const auto first = client(16);
    const auto second = client(1072);
    open();
    type_into(panel().detail_item, "7");  // the editors show the first window
    const json saved = file();
    EXPECT_EQ(saved["use_item_times_hwnd"], json({{std::to_string(first.hwnd), 7}, {std::to_string(second.hwnd), 3}}));
    EXPECT_EQ(saved["use_item_times"], 7);
}

// A number beyond a double's range is a value the key's parser cannot read, not damage of the file.
TEST_F(SettingsFile, ANumberBeyondADoublesRangeGivesItsKeysDefaultAndTheOtherKeysStay) {
    write_file(R"({"interval_minutes": 1e400, "store_clicks": 80, "store_clicks_min": -1e400, "store_clicks_max": 90,
                   "store_tabs": [2, 1e400, 4], "window_intervals_by_index": {"1": 2e999, "2": 20}})");
    BarePanel bare(settings_path());
    EXPECT_FALSE(fs::exists(app::settings::damaged_settings_path(settings_path())));
    EXPECT_DOUBLE_EQ(bare.panel._default_interval_minutes(), 30);
    bare.panel._persist();
    const json saved = file();
    EXPECT_EQ(saved["interval_minutes"], 30.0);
    EXPECT_EQ(saved["store_clicks_min"], 80) << "absent, so the value of \"store_clicks\"";
    EXPECT_EQ(saved["store_clicks_max"], 90);
    EXPECT_EQ(saved["store_tabs"], json::array({2, 4}));
    EXPECT_EQ(saved["window_intervals_by_index"], json::parse(R"({"1": null, "2": 20})"))
        << "written back as read while no window is listed";
}

// A file as the program writes it, with every value set away from its default.
json hand_set_file() {
    return json::parse(R"({
      "interval_minutes": 45, "enable_auto_battle": false, "store_clicks": 80, "store_clicks_min": 20,
      "store_clicks_max": 80, "store_tabs": [2, 4], "use_item_times": 3, "use_item_times_hwnd": {"111": 5},
      "use_item_times_by_index": {"1": 5}, "store_check_ammo_hwnds": [111], "store_check_ammo_by_index": [1],
      "use_item_hwnds": [111], "use_item_by_index": [1], "withdraw_amount": 250, "withdraw_slots": [2],
      "withdraw_amounts": {"1": 250, "2": 250, "3": 250, "4": 250, "5": 250, "6": 250, "7": 250},
      "withdraw_slots_hwnd": {"111": [3]}, "withdraw_slots_by_index": {"1": [3]},
      "withdraw_amounts_hwnd": {"111": {"3": 40}}, "withdraw_amounts_by_index": {"1": {"3": 40}},
      "discord_webhook": "https://discord.com/api/webhooks/9/x", "selected_hwnds": [111], "selected_indexes": [1],
      "window_intervals": {"111": 20}, "window_intervals_by_index": {"1": 20}, "window_intervals_max": {"111": 25},
      "window_intervals_max_by_index": {"1": 25}, "window_names": {"111": "farm"},
      "window_names_by_index": {"1": "farm"}})");
}

// A value of a form the key never holds.
json wrong_form(const json& value) {
    if (value.is_array()) return "x";
    if (value.is_object()) return json::array({1});
    if (value.is_boolean()) return "yes";
    if (value.is_string()) return 5;
    return json::object({{"a", 1}});
}

TEST_F(SettingsFile, AValueOfTheWrongFormCountsAsAbsentForItsOwnKeyOnly) {
    const json valid = hand_set_file();
    write_file(valid.dump());
    BarePanel(settings_path()).panel._persist();
    json baseline = file();
    baseline.erase("discord_webhook");  // protected afresh at every save

    // What else a key's value feeds into when it counts as absent.
    const std::map<std::string, std::vector<std::string>> feeds{{"use_item_times_hwnd", {"use_item_times"}},
                                                                {"withdraw_slots", {"withdraw_amount"}}};
    for (const auto& [key, value] : valid.items()) {
        SCOPED_TRACE(key);
        json edited = valid;
        edited[key] = wrong_form(value);
        write_file(edited.dump());
        BarePanel bare(settings_path());
        EXPECT_FALSE(fs::exists(app::settings::damaged_settings_path(settings_path())));
        bare.panel._persist();
        json saved = file();
        saved.erase("discord_webhook");
        for (const auto& [other, expected] : baseline.items()) {
            const auto fed = feeds.find(key);
            if (other == key || (fed != feeds.end() && std::count(fed->second.begin(), fed->second.end(), other))) continue;
            EXPECT_EQ(saved[other], expected) << other;
        }
    }
}

TEST_F(SettingsFile, AFailedSaveIsLoggedOnceAndTheRunOptionsStillComeBack) {
    client(16);
    open();
    panel()._persist();
    const json saved_before = panel()._saved;
    fs::remove(settings_path());
    fs::create_directory(settings_path());  // a folder in the way: the new file cannot take its place

    click(panel().store_tab_boxes[0]);  // a save that fails
    EXPECT_EQ(*config::STORE_TABS.get(), (std::vector<int>{1, 2, 3})) << "the configuration is pushed all the same";
    const app::settings::run_options options = panel()._capture_run_options();  // a second failing save
    EXPECT_EQ(options.windows.size(), 1u);
    EXPECT_EQ(options.tabs, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(host().log.size(), 1u);
    EXPECT_EQ(host().log[0].rfind("บันทึกการตั้งค่าไม่สำเร็จ — ", 0), 0u);
    EXPECT_EQ(panel()._saved, saved_before);

    fs::remove(settings_path());
    panel()._persist();
    EXPECT_EQ(file()["store_tabs"], json::array({2, 3, 4}));
    fs::remove(settings_path());
    fs::create_directory(settings_path());
    panel()._persist();
    EXPECT_EQ(host().log.size(), 2u) << "a failure after a success is logged again";
}

}  // namespace
}  // namespace app_test
