// The program's way in and out through launch: one copy per machine, the clean-up of what saves
// cut short left, the driver's go-ahead, the close (by the window, by an interrupt, during a visit
// that does or does not stop), the end of the process when a worker outlives the close, and the
// report of a callback that fails in a run.
#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QTimer>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <fstream>

#include "app/run/launch.h"
#include "input/setup_dialog.h"
#include "run_fixture.h"
#include "../support/saving_process.h"

namespace app_test {
namespace {

using app::run::launch;

// A mutex name of this test's own: never the one a running copy of the program holds.
std::string mutex_name() {
    static std::atomic<int> count{0};
    return "Global\\VostraniTest_" + std::to_string(::getpid()) + "_" + std::to_string(++count);
}

class Launch : public RunTest {
protected:
    // The main window the program builds; `script` then runs inside the event loop.
    app::run::MainWindowFactory window_with(std::function<void(RunWindow&)> script, RunWindow::Options options = {}) {
        return [this, script = std::move(script), options] {
            ++windows_built;
            auto window = std::make_unique<RunWindow>(settings_path(), options);
            window->run.visit = visits.visit();
            built_at = os::monotonic();
            RunWindow* shown = window.get();
            QTimer::singleShot(0, shown, [shown, script] { script(*shown); });
            return window;
        };
    }

    // The releases of the input shutdown (Shift, Ctrl, Alt, left Alt, right Alt key-ups through the
    // system queue, in this order) among the events from `from` on.
    int shutdown_releases(std::size_t from) const {
        std::vector<unsigned> ups;
        const auto log = desktop.input_log();
        for (std::size_t i = from; i < log.size(); ++i)
            if (log[i].source == sim::InputSource::SendInput && log[i].is_key && !log[i].down &&
                !(log[i].flags & os::KEYEVENTF_SCANCODE))
                ups.push_back(log[i].vk);
        const std::vector<unsigned> shutdown{0xA0, 0xA2, 0xA4, 0xA4, 0xA5};
        int found = 0;
        for (std::size_t i = 0; i + shutdown.size() <= ups.size(); ++i)
            if (std::equal(shutdown.begin(), shutdown.end(), ups.begin() + static_cast<std::ptrdiff_t>(i))) ++found;
        return found;
    }
    int button_ups(std::size_t from) const {
        const auto log = desktop.input_log();
        return static_cast<int>(std::count_if(log.begin() + static_cast<std::ptrdiff_t>(from), log.end(), [](const auto& e) {
            return !e.is_key && e.button != sim::MouseButton::None && !e.down;
        }));
    }

    // A single run whose visit is under way.
    static void start_a_visit(RunWindow& window, ScriptedVisits& visits) {
        window.panel._select_all_windows();
        window.run.run_once();
        ASSERT_TRUE(pump_until([&] { return visits.count() == 1; }));
    }

    int windows_built = 0;
    double built_at = 0;
};

TEST_F(Launch, AnotherCopyHoldingTheMutexEndsTheProgramWithOneBox) {
    const std::string name = mutex_name();
    int held[2];
    int done[2];
    ASSERT_EQ(::pipe(held), 0);
    ASSERT_EQ(::pipe(done), 0);
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) {  // the other copy: holds the mutex until told to end
        const bool created = os::create_mutex(false, name) != 0;
        char byte = created ? '1' : '0';
        [[maybe_unused]] auto written = ::write(held[1], &byte, 1);
        [[maybe_unused]] auto read = ::read(done[0], &byte, 1);
        ::_exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(held[0], &byte, 1), 1);
    ASSERT_EQ(byte, '1');
    const fs::path left = data_folder / "bot.log.00000000deadbeef-3.part";  // the other copy's, maybe
    std::ofstream(left) << "x";

    launch(window_with([](RunWindow& window) { window.destroy(); }), name);

    ::write(done[1], &byte, 1);
    int status = 0;
    ::waitpid(other, &status, 0);
    EXPECT_EQ(windows_built, 0);
    const auto boxes = desktop.recording_host()->message_boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Vostrani Bot");
    EXPECT_EQ(boxes[0].text, "บอทเปิดอยู่แล้ว เปิดได้ทีละหนึ่งโปรแกรมต่อเครื่อง\nใช้หลายจอให้ติ๊กจอในโปรแกรมเดิม");
    EXPECT_EQ(boxes[0].type, 0x30u);
    EXPECT_EQ(boxes[0].owner, 0u);
    EXPECT_FALSE(settings_written());
    EXPECT_TRUE(fs::exists(left));
    EXPECT_EQ(std::filesystem::current_path(), data_folder);  // the data folder is the working one
}

// Saves cut short by the end of their process leave temporary files in any folder of the program;
// the start takes them all and nothing else: files of other forms stay, and so does the file of a
// save still under way in another process, until a start after that process's end.
TEST_F(Launch, TheStartTakesWhatSavesCutShortLeftInEveryFolderOfTheProgram) {
    const fs::path snapshot = data_folder / "snapshots" / "snapshot_20260102_030405";
    const fs::path folders[] = {data_folder,           data_folder / "screenshots", data_folder / "user_templates",
                                snapshot.parent_path(), snapshot,                   snapshot / "shots",
                                snapshot / "windows"};
    const std::string stale = "ui_settings.json.00000000deadbeef-3.part";
    const std::string other_form = "notes.txt.part";
    for (const fs::path& folder : folders) {
        fs::create_directories(folder);
        std::ofstream(folder / stale) << "x";
        std::ofstream(folder / other_form) << "x";
    }
    sim_test::SavingProcess saving(data_folder / "saving.bin");
    const fs::path under_way = saving.stop_mid_save();

    launch(window_with([](RunWindow& window) { window.destroy(); }), mutex_name());

    EXPECT_EQ(windows_built, 1);
    for (const fs::path& folder : folders) {
        EXPECT_FALSE(fs::exists(folder / stale)) << folder;
        EXPECT_TRUE(fs::exists(folder / other_form)) << folder;
    }
    EXPECT_TRUE(fs::exists(under_way));

    saving.kill();  // that save cut short as well: the next start takes its file
    launch(window_with([](RunWindow& window) { window.destroy(); }), mutex_name());
    EXPECT_FALSE(fs::exists(under_way));
}

TEST_F(Launch, ADriverThatIsNotReadyEndsTheProgramWithItsDialog) {
    driver.set_running(false);
    std::vector<std::string> titles;
    const auto previous = input::setup::set_dialog_observer([&](QDialog& dialog) {
        titles.push_back(dialog.windowTitle().toStdString());
        QTimer::singleShot(0, dialog.findChild<QPushButton*>("button"), &QPushButton::click);
    });
    launch(window_with([](RunWindow& window) { window.destroy(); }), mutex_name());
    input::setup::set_dialog_observer(previous);
    EXPECT_EQ(titles.size(), 1u);
    EXPECT_EQ(windows_built, 0);
    EXPECT_FALSE(settings_written());
}

TEST_F(Launch, TheWindowsCloseEndsTheProgramAndTheKeyboardIsReleasedTwice) {
    client(16);
    visits.script(1, ScriptedVisits::holding(ScriptedVisits::Hold::until_released));  // stops in time
    std::size_t closing_from = 0;
    double ready_after = 0;
    launch(window_with(
               [&](RunWindow& window) {
                   ASSERT_TRUE(pump_until([&] { return !window.log.empty() && window.log.back().starts_with("กด F9"); }, 5));
                   ready_after = os::monotonic() - built_at;
                   EXPECT_EQ(window.log.back(), "กด F9 เพื่อเริ่มหรือหยุดได้ แม้กำลังเล่นเกมอยู่");
                   start_a_visit(window, visits);
                   closing_from = desktop.input_log().size();
                   window.close();  // the window's close button
               },
               {.hotkeys = true, .discovery = {}}),
           mutex_name());
    EXPECT_EQ(windows_built, 1);
    EXPECT_GE(ready_after, 0.38);
    EXPECT_TRUE(settings_written());
    EXPECT_EQ(shutdown_releases(closing_from), 2);  // in the close and after the event loop
    EXPECT_EQ(button_ups(closing_from), 0);
    EXPECT_FALSE(app::run::workers_left_running());
}

TEST_F(Launch, AnInterruptClosesTheSameWayAndALaterOneDoesNothing) {
    client(16);
    int closes = 0;
    launch(window_with([&](RunWindow& window) {
               window.on_destroy = [&closes] { ++closes; };
               std::raise(SIGINT);
               ASSERT_TRUE(pump_until([&] { return closes == 1; }));
               std::raise(SIGINT);
           }),
           mutex_name());
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(settings_written());
    EXPECT_EQ(shutdown_releases(0), 2);
    std::raise(SIGINT);  // the program has ended: nothing happens
}

// What the program's standard error gets during a run reaches the log, a failed callback's report too.
TEST_F(Launch, ACallbackThatFailsDuringARunIsALogLine) {
    client(16);
    visits.script(1, ScriptedVisits::holding(ScriptedVisits::Hold::until_released));
    const auto shown = [](RunWindow& window, const std::string& line) {
        return std::find(window.log.begin(), window.log.end(), line) != window.log.end();
    };
    launch(window_with([&](RunWindow& window) {
               start_a_visit(window, visits);
               window.after(0, [] { throw foundation::BotError("ปุ่มไม่ตอบ"); });
               EXPECT_TRUE(pump_until([&] { return shown(window, "deferred call failed: ปุ่มไม่ตอบ"); }));
               visits.release();
               ASSERT_TRUE(pump_until([&] { return !window.run.busy(); }));
               window.destroy();
           }),
           mutex_name());
    EXPECT_EQ(windows_built, 1);
}

class Closing : public RunTest {};

TEST_F(Closing, AVisitThatIgnoresTheStopIsWaitedForOneAndAHalfSeconds) {
    client(16);
    visits.script(1, ScriptedVisits::holding(ScriptedVisits::Hold::ignoring_stop));
    open();
    start_visit();
    const std::size_t from = desktop.input_log().size();
    const double begun = os::monotonic();
    ui->destroy();
    const double took = os::monotonic() - begun;
    EXPECT_GE(took, 1.45);
    EXPECT_LT(took, 3.0);
    EXPECT_TRUE(settings_written());
    const auto log = desktop.input_log();
    std::vector<unsigned> ups;
    for (std::size_t i = from; i < log.size(); ++i)
        if (log[i].is_key && !log[i].down) ups.push_back(log[i].vk);
    for (const unsigned vk : {0xA0u, 0xA2u, 0xA4u, 0xA5u})
        EXPECT_NE(std::find(ups.begin(), ups.end(), vk), ups.end()) << vk;
    EXPECT_TRUE(std::none_of(log.begin() + static_cast<std::ptrdiff_t>(from), log.end(),
                             [](const auto& e) { return !e.is_key && e.button != sim::MouseButton::None && !e.down; }));
    EXPECT_TRUE(app::run::workers_left_running());
    visits.release();
    EXPECT_TRUE(blocked_until([] { return !app::run::workers_left_running(); }));
}

// The death test's other process reports here, just before it ends.
sim::Desktop* watched_desktop = nullptr;
void report_button() {
    std::fprintf(stderr, "left button down: %d\n", watched_desktop->button_down(sim::MouseButton::Left) ? 1 : 0);
}

TEST_F(Launch, AWorkerThatOutlivesTheCloseEndsTheProcessWithTheButtonsReleased) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    client(16);
    EXPECT_EXIT(
        {
            watched_desktop = &desktop;
            std::at_quick_exit(report_button);
            visits.script(1, ScriptedVisits::holding(ScriptedVisits::Hold::ignoring_stop));
            launch(window_with([&](RunWindow& window) {
                       window.run.visit = [inner = visits.visit(), this](const GameWindow& game, bool on, int times) {
                           desktop.hardware_mouse_button(sim::MouseButton::Left, true);  // held by the visit
                           return inner(game, on, times);
                       };
                       start_a_visit(window, visits);
                       window.close();
                   }),
                   mutex_name());
            std::fprintf(stderr, "launch returned\n");
            std::exit(1);
        },
        ::testing::ExitedWithCode(0), "left button down: 0");
}

}  // namespace
}  // namespace app_test
