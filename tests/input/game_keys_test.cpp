// Hotkey strings, game keys with the elevated script fallback, and clicks that put the cursor back.
#include "foundation/errors.h"
#include "input/elevated_script.h"
#include "input/game_keys.h"
#include "input_fixture.h"

namespace input_test {
namespace {

using input::ParsedHotkey;
using sim::InputSource;

// The values of a PowerShell list of single-quoted literals, as PowerShell reads them.
std::vector<std::string> powershell_list(const std::string& text) {
    const std::vector<std::string> quotes{"'", "\u2018", "\u2019", "\u201A", "\u201B"};
    auto quote_at = [&](std::size_t i) -> std::size_t {
        for (const auto& q : quotes)
            if (text.compare(i, q.size(), q) == 0) return q.size();
        return 0;
    };
    std::vector<std::string> values;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t open = quote_at(i);
        EXPECT_GT(open, 0u) << text.substr(i);
        if (open == 0) return values;
        i += open;
        std::string value;
        while (i < text.size()) {
            std::size_t q = quote_at(i);
            if (q == 0) {
                value += text[i++];
                continue;
            }
            std::size_t next = quote_at(i + q);
            if (next == 0) {
                i += q;
                break;
            }
            value += text.substr(i, q);
            i += q + next;
        }
        values.push_back(value);
        if (i < text.size() && text[i] == ',') ++i;
    }
    return values;
}

// A command line split as Windows programs split theirs.
std::vector<std::string> windows_arguments(const std::string& line) {
    std::vector<std::string> arguments;
    std::string current;
    bool quoted = false, started = false;
    for (std::size_t i = 0; i < line.size();) {
        const char c = line[i];
        if (c == '\\') {
            std::size_t count = 0;
            while (i < line.size() && line[i] == '\\') ++count, ++i;
            if (i < line.size() && line[i] == '"') {
                current.append(count / 2, '\\');
                if (count % 2 == 1) {
                    current += '"';
                    ++i;
                }
            } else {
                current.append(count, '\\');
            }
            started = true;
        } else if (c == '"') {
            quoted = !quoted;
            started = true;
            ++i;
        } else if (c == ' ' && !quoted) {
            if (started) arguments.push_back(current);
            current.clear();
            started = false;
            ++i;
        } else {
            current += c;
            started = true;
            ++i;
        }
    }
    if (started) arguments.push_back(current);
    return arguments;
}

class GameKeys : public InputTest {
protected:
    std::vector<sim::InputLogEntry> keys_sent() const {
        std::vector<sim::InputLogEntry> keys;
        for (const auto& entry : events(InputSource::SendInput))
            if (entry.is_key && (entry.flags & os::KEYEVENTF_SCANCODE)) keys.push_back(entry);
        return keys;
    }
};

TEST(HotkeyStrings, Parse) {
    struct Case {
        const char* text;
        ParsedHotkey parsed;
    };
    for (const Case& c : {Case{"ctrl+8", {{"ctrl"}, "8"}}, Case{"Ctrl + 8", {{"ctrl"}, "8"}},
                          Case{" CTRL+8 ", {{"ctrl"}, "8"}}, Case{"control+alt+e", {{"ctrl", "alt"}, "e"}},
                          Case{"ctl+alt+e", {{"ctrl", "alt"}, "e"}}, Case{"controlkey+alt+e", {{"ctrl", "alt"}, "e"}},
                          Case{"ctrl+alt+ctrl+8", {{"ctrl", "alt"}, "8"}}, Case{"win+e", {{}, "e"}},
                          Case{"+8", {{}, "8"}}, Case{"ctrl+", {{}, "ctrl"}}, Case{"", {{}, ""}},
                          Case{"ctrl+Enter", {{"ctrl"}, "enter"}}, Case{"ctrl+control", {{"ctrl"}, "control"}},
                          Case{"shift+\t+a", {{"shift"}, "a"}}}) {
        EXPECT_EQ(input::parse_hotkey(c.text), c.parsed) << c.text;
    }
}

TEST_F(GameKeys, AHotkeyHoldsItsModifiersAroundTheKey) {
    ScopedBackend backend("sendinput");
    desktop.set_admin(true);
    EXPECT_EQ(input::press_hotkey("ctrl+8"), "sendinput");
    const auto keys = keys_sent();
    ASSERT_GE(keys.size(), 4u);
    // After the first clean-up: Ctrl down, 8 down and up, Ctrl up.
    std::vector<std::pair<unsigned, bool>> order;
    for (const auto& key : keys) order.emplace_back(key.scan, key.down);
    const std::vector<std::pair<unsigned, bool>> core{{29, true}, {9, true}, {9, false}, {29, false}};
    auto found = std::search(order.begin(), order.end(), core.begin(), core.end());
    ASSERT_NE(found, order.end());
    const auto start = keys.begin() + (found - order.begin());
    EXPECT_GE(start[1].time - start[0].time, 0.03 - 1e-9);
    EXPECT_LE(start[1].time - start[0].time, 0.055 + 1e-9);
    EXPECT_GE(start[3].time - start[2].time, 0.035 - 1e-9);
    EXPECT_LE(start[3].time - start[2].time, 0.07 + 1e-9);
    EXPECT_FALSE(desktop.key_down(os::VK_CONTROL));
    // After Ctrl's own release, every modifier is released once more.
    EXPECT_THAT(vk_releases_after_last(29), ::testing::IsSupersetOf({0xA1u, 0xA3u, 0xA5u, 0x5Bu, 0x5Cu}));

    desktop.clear_logs();
    EXPECT_EQ(input::press_hotkey(""), "sendinput");
    EXPECT_TRUE(desktop.input_log().empty());
}

TEST_F(GameKeys, AnUnknownKeyStillReleasesTheModifiers) {
    ScopedBackend backend("sendinput");
    desktop.set_admin(true);
    EXPECT_THROW(input::press_hotkey("ctrl+control"), foundation::KeyNameError);
    EXPECT_FALSE(desktop.key_down(os::VK_CONTROL));
    const auto keys = keys_sent();
    EXPECT_TRUE(std::any_of(keys.begin(), keys.end(), [](const auto& k) { return k.scan == 29 && k.down; }));
}

TEST_F(GameKeys, TheRouteOfASingleKey) {
    desktop.runner().script_result("powershell.exe", {0, "", ""});
    install_library();
    EXPECT_EQ(input::press_key_into_game("e"), "interception");
    {
        ScopedBackend backend("sendinput");
        desktop.set_admin(true);
        EXPECT_EQ(input::press_key_into_game("e"), "sendinput");
        EXPECT_TRUE(desktop.runner().calls().empty());
        desktop.set_admin(false);
        EXPECT_EQ(input::press_key_into_game("enter"), "elevated-powershell");
        // A hotkey names the backend, though its key went through the script.
        EXPECT_EQ(input::press_key_into_game("ctrl+8"), "sendinput");
        EXPECT_EQ(desktop.runner().calls().size(), 2u);
    }
}

TEST_F(GameKeys, TheScriptGetsItsPathAndKeyAsOneArgumentEach) {
    ScopedBackend backend("sendinput");
    const fs::path odd = temp.path() / "บอท it's \"my\" bot\\";
    input::ScopedDriverFolders folders_with_spaces({data, bundle, odd});
    desktop.runner().script_result("powershell.exe", {0, "", ""});
    // PowerShell comes from the system folder, the same for every user of the machine.
    desktop.set_system_directory("D:\\WINDOWS\\system32");
    const std::string key = "a\"b' c\\";
    EXPECT_EQ(input::press_key_into_game(key), "elevated-powershell");

    const auto calls = desktop.runner().calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].program, "D:\\WINDOWS\\system32\\WindowsPowerShell\\v1.0\\powershell.exe");
    EXPECT_EQ(calls[0].creation_flags, os::CREATE_NO_WINDOW);
    ASSERT_EQ(calls[0].args.size(), 7u);
    EXPECT_EQ(std::vector(calls[0].args.begin(), calls[0].args.end() - 1),
              (std::vector<std::string>{"-NoProfile", "-WindowStyle", "Hidden", "-ExecutionPolicy", "Bypass", "-Command"}));
    const std::string command = calls[0].args[6];
    const std::string head = "Start-Process -FilePath 'D:\\WINDOWS\\system32\\WindowsPowerShell\\v1.0\\powershell.exe' "
                             "-Verb RunAs -Wait -WindowStyle Hidden -ArgumentList ";
    ASSERT_EQ(command.substr(0, head.size()), head);

    // Start-Process joins the list with blanks; the elevated PowerShell splits it again.
    std::string joined;
    for (const std::string& value : powershell_list(command.substr(head.size())))
        joined += (joined.empty() ? "" : " ") + value;
    EXPECT_EQ(windows_arguments(joined),
              (std::vector<std::string>{"-WindowStyle", "Hidden", "-NoProfile", "-ExecutionPolicy", "Bypass", "-File",
                                        (odd / "send_key.ps1").string(), "-Key", key}));
}

TEST_F(GameKeys, ARefusedElevationIsAnError) {
    ScopedBackend backend("sendinput");
    desktop.runner().script_result("powershell.exe", {1, "", "The operation was canceled by the user."});
    EXPECT_THAT([] { input::press_key_into_game("enter"); },
                ::testing::ThrowsMessage<foundation::InputError>(::testing::StrEq(
                    "ส่งปุ่มไม่สำเร็จ — ต้องกด Yes ที่หน้า UAC หรือเปิดเกมแบบไม่ใช้ Administrator\nThe operation was canceled by the user.")));
    EXPECT_THAT([] { input::click_into_game({{1, 2}}, true); },
                ::testing::ThrowsMessage<foundation::InputError>(
                    ::testing::StrEq("คลิกไม่สำเร็จ — ต้องกด Yes ที่หน้า UAC\nThe operation was canceled by the user.")));
    desktop.runner().script("powershell.exe", [](const sim::ProcessRunner::Call&) { return std::nullopt; });
    EXPECT_THROW(input::press_key_into_game("enter"), foundation::InputError);
}

TEST_F(GameKeys, ClicksPutTheCursorBack) {
    ScopedBackend backend("sendinput");
    os::set_cursor_pos(900, 900);
    desktop.clear_logs();
    EXPECT_EQ(input::click_into_game({}), "sendinput");
    EXPECT_TRUE(events(InputSource::SendInput).empty());

    EXPECT_EQ(input::click_into_game({{100, 200}, {300, 400}}), "sendinput");
    EXPECT_EQ(desktop.cursor(), (os::Point{900, 900}));
    std::vector<os::Point> clicked;
    for (const auto& entry : events(InputSource::SendInput))
        if (entry.button == sim::MouseButton::Left && entry.down) clicked.push_back(entry.cursor);
    EXPECT_EQ(clicked, (std::vector<os::Point>{{100, 200}, {300, 400}}));
    EXPECT_TRUE(desktop.runner().calls().empty());

    desktop.runner().script_result("powershell.exe", {0, "", ""});
    EXPECT_EQ(input::click_into_game({{100, 200}, {300, 400}}, true), "elevated-powershell");
    const std::string command = desktop.runner().calls().at(0).args.at(6);
    EXPECT_NE(command.find("send_click.ps1"), std::string::npos);
    EXPECT_NE(command.find("'-Points','\"100,200;300,400\"'"), std::string::npos);
}

}  // namespace
}  // namespace input_test
