// Game window discovery: the game window test, one window per process by rank, left-to-right order.
#include "foundation/window_discovery.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop_fixture.h"
#include "os/window.h"

namespace foundation::window {
namespace {

using testing::ScopedSetting;

class Discovery : public testing::DesktopTest {
protected:
    std::vector<os::Hwnd> found() {
        std::vector<os::Hwnd> handles;
        for (const GameWindow& w : find_game_windows()) handles.push_back(w.hwnd);
        return handles;
    }

    // A window of a process that is not the game's.
    os::Hwnd titled(const os::Rect& client, const std::string& title = testing::kGameTitle) {
        return window(client, desktop.add_process({"C:\\Tools\\other.exe"}), title);
    }
};

TEST_F(Discovery, ThePlayableSizeIsAtLeast800By600) {
    const os::Hwnd narrow = titled(at(0, 0, 799, 600));
    const os::Hwnd low = titled(at(0, 700, 800, 599));
    const os::Hwnd smallest = titled(at(900, 0, 800, 600));
    EXPECT_EQ(found(), std::vector<os::Hwnd>{smallest});
    (void)narrow;
    (void)low;
}

TEST_F(Discovery, HiddenAndMinimisedWindowsAreNotFound) {
    sim::WindowSpec hidden;
    hidden.title = testing::kGameTitle;
    hidden.client = at(0, 0);
    hidden.visible = false;
    desktop.add_window(hidden);
    const os::Hwnd game = titled(at(100, 0));
    desktop.minimize(game);
    EXPECT_TRUE(found().empty());
    os::show_window(game, os::SW_RESTORE);
    EXPECT_EQ(found(), std::vector<os::Hwnd>{game});
}

TEST_F(Discovery, TitleMatchIgnoresCaseAndSurroundingText) {
    const os::Hwnd game = titled(at(0, 0), "[2] VOSTRANI : zero GLOBAL - Knight");
    titled(at(1100, 0), "Vostrani Launcher");
    const std::vector<GameWindow> windows = find_game_windows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].hwnd, game);
    EXPECT_EQ(windows[0].title, "[2] VOSTRANI : zero GLOBAL - Knight");
}

TEST_F(Discovery, OwnedAndToolWindowsCountOnlyByTitleOrClass) {
    const std::uint32_t game_pid = game_process();
    const os::Hwnd main = window(at(0, 0), game_pid, "");
    sim::WindowSpec owned;
    owned.title = "Chat";
    owned.pid = desktop.add_process({"C:\\Games\\Vostrani\\Vosexe.exe"});
    owned.client = at(1100, 0);
    owned.owner = main;
    desktop.add_window(owned);
    sim::WindowSpec tool = owned;
    tool.owner = 0;
    tool.ex_style = os::WS_EX_TOOLWINDOW;
    tool.pid = desktop.add_process({"C:\\Games\\Vostrani\\Vosexe.exe"});
    tool.client = at(2200, 0);
    desktop.add_window(tool);
    tool.class_name = "vostrani : zero global";
    tool.pid = desktop.add_process({"C:\\Games\\Vostrani\\Vosexe.exe"});
    tool.client = at(3300, 0);
    const os::Hwnd tool_by_class = desktop.add_window(tool);

    const std::vector<GameWindow> windows = find_game_windows();
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(windows[0].hwnd, main);
    EXPECT_EQ(windows[0].title, testing::kGameTitle);  // an untitled window takes the configured title
    EXPECT_EQ(windows[1].hwnd, tool_by_class);
}

TEST_F(Discovery, TheProcessNameMatchesWithOrWithoutExtensionInAnyCase) {
    struct Case {
        std::string image, setting;
        bool deny_limited, deny_full, found;
    };
    const Case cases[] = {
        {"C:\\Games\\VOSEXE.EXE", "Vosexe", false, false, true},
        {"C:\\Games\\Vosexe.exe", "VOSEXE.exe", false, false, true},
        {"C:\\Games\\Vosexe.bin", "Vosexe", false, false, true},
        {"C:\\Games\\Vosexe2.exe", "Vosexe", false, false, false},
        {"C:\\Games\\Vosexe.exe", "Vosexe", true, false, true},  // the module-file query stands in
        {"C:\\Games\\Vosexe.exe", "Vosexe", true, true, false},
    };
    for (const Case& c : cases) {
        sim::Desktop fresh;
        sim::DesktopScope in(fresh);
        const ScopedSetting name(config::PROCESS_NAME, c.setting);
        sim::ProcessSpec process{c.image};
        process.deny_limited_query = c.deny_limited;
        process.deny_full_query = c.deny_full;
        sim::WindowSpec spec;
        spec.title = "Client";
        spec.pid = fresh.add_process(process);
        spec.client = at(0, 0);
        fresh.add_window(spec);
        EXPECT_EQ(find_game_windows().size(), c.found ? 1u : 0u) << c.image << " / " << c.setting;
    }
}

TEST_F(Discovery, OneWindowPerProcessByRank) {
    const std::uint32_t pid = game_process();
    // Equal ranks: the window that the enumeration reports first (the top one) stays.
    window(at(0, 0), pid);
    const os::Hwnd on_top = window(at(50, 50), pid);
    EXPECT_EQ(found(), std::vector<os::Hwnd>{on_top});

    // Reported in the order Client, larger, required: a title beats any size, and among titled
    // windows the required size beats a larger one.
    const std::uint32_t other = game_process();
    const os::Hwnd required = window(at(2000, 0), other);
    window(at(2000, 0, 1280, 1024), other);
    window(at(2000, 0), other, "Client");
    EXPECT_EQ(found(), (std::vector<os::Hwnd>{on_top, required}));
}

TEST_F(Discovery, WindowsAreNumberedByLeftThenTop) {
    const os::Hwnd right = titled(at(900, 0));
    const os::Hwnd lower = titled(at(20, 800));
    const os::Hwnd upper = titled(at(20, 0));
    const std::vector<GameWindow> windows = find_game_windows();
    ASSERT_EQ(windows.size(), 3u);
    EXPECT_EQ(windows[0].hwnd, upper);
    EXPECT_EQ(windows[1].hwnd, lower);
    EXPECT_EQ(windows[2].hwnd, right);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(windows[i].index, i + 1);
    EXPECT_EQ(find_game_window().hwnd, upper);
}

TEST_F(Discovery, SizeErrorsNameEachWindowOfTheWrongSize) {
    titled(at(0, 0));
    titled(at(1100, 0, 1280, 720));
    const std::vector<GameWindow> windows = find_game_windows();
    EXPECT_EQ(size_errors(windows),
              std::vector<std::string>{"จอ 2 เป็น 1280x720 ตั้งในเกมเป็น 1024x768 แล้วทำสเกล Windows เป็น 100%"});
    EXPECT_TRUE(size_errors({windows[0]}).empty());
    desktop.close_window(windows[1].hwnd);
    EXPECT_THROW(size_errors(windows), WindowGoneError);
}

TEST_F(Discovery, NoGameWindowIsAnEmptyListAndAnErrorForTheFirst) {
    titled(at(0, 0), "Notepad");
    EXPECT_TRUE(find_game_windows().empty());
    try {
        find_game_window();
        FAIL() << "no error";
    } catch (const BotError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "ไม่เจอจอเกม \"Vostrani : Zero Global\" เปิดเกมให้เห็นบนจอแล้วลองใหม่");
    }
}

}  // namespace
}  // namespace foundation::window
