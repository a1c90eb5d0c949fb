// The whole program on a real X server: the program's own start (the platform set-up and launch
// with the main window) in the program folder of this run's own, driven by real pointer clicks; a
// second copy turned away before it shows anything; and the built program itself, in a folder of
// its own, ended by an interrupt. Every case runs beside a copy that a person has open on the same
// machine: the machine-wide one-copy name is held throughout, and each copy a test starts takes a
// name of the test's own. A message box that nobody would close fails the test at once.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../../support/scoped_env.h"
#include "../own_program_folder.h"
#include "app/run/launch.h"
#include "app/run/run_control.h"
#include "app/support/data_paths.h"
#include "app/window/bot_app.h"
#include "desktop_view.h"
#include "foundation/file_io.h"
#include "os/process.h"
#include "os/system.h"
#include "platform_setup.h"
#include "sim/desktop.h"
#include "sim/game_client.h"
#include "x11_pointer.h"

namespace app_test {
namespace {

namespace fs = std::filesystem;
using app::window::BotApp;

std::string read_text(const fs::path& path) {
    const auto bytes = foundation::files::read_all(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// Steps that wait for a condition on the user-interface thread, then act; a step that waits too
// long fails the test and closes the window, so the event loop always ends.
class Script {
public:
    struct Step {
        std::string what;
        std::function<bool()> ready;
        std::function<void()> act;
        double seconds = 60;
    };

    Script(std::vector<Step> steps, std::function<std::string()> give_up) : steps_(std::move(steps)), give_up_(std::move(give_up)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { next(); });
        timer_.start(20);
    }

private:
    void next() {
        if (at_ >= steps_.size()) return;
        Step& step = steps_[at_];
        const auto now = std::chrono::steady_clock::now();
        if (!started_) started_ = now;
        if (step.ready()) {
            step.act();
            ++at_;
            started_.reset();
        } else if (now - *started_ > std::chrono::duration<double>(step.seconds)) {
            at_ = steps_.size();
            ADD_FAILURE() << "waited in vain: " << step.what << "\n" << give_up_();
        }
    }

    std::vector<Step> steps_;
    std::function<std::string()> give_up_;  // closes the window, returns what it showed
    std::size_t at_ = 0;
    std::optional<std::chrono::steady_clock::time_point> started_;
    QTimer timer_;
};

// A one-copy name of this test's own, never the one a person's copy holds.
std::string own_mutex_name() { return "Global\\VostraniWholeProgramTest_" + std::to_string(::getpid()); }

// A person's copy of the program, open on the same machine while the test runs.
class WholeProgram : public ::testing::Test {
protected:
    WholeProgram() : persons_copy_(os::create_mutex(false, app::run::kInstanceMutexName)) {}
    ~WholeProgram() override {
        if (persons_copy_ != 0) os::close_handle(persons_copy_);
    }

private:
    os::Handle persons_copy_;
};

// A modal box that shows where none is expected: the test fails and the box is closed, so the
// event loop goes on and the test ends.
class UnexpectedBoxes {
public:
    UnexpectedBoxes() {
        QObject::connect(&look_, &QTimer::timeout, [] {
            QWidget* box = QApplication::activeModalWidget();
            if (box == nullptr) return;
            ADD_FAILURE() << "a modal box nobody closes: " << box->windowTitle().toStdString();
            box->close();
        });
        look_.start(20);
    }

private:
    QTimer look_;
};

app::DesktopView* desktop_view() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* view = dynamic_cast<app::DesktopView*>(widget)) return view;
    return nullptr;
}

// What a storage visit leaves in a client: items put into the storage.
bool visited(os::Hwnd hwnd) {
    const auto client = std::dynamic_pointer_cast<sim::GameClient>(sim::current_desktop().content(hwnd));
    return client && !client->state().stored.empty();
}

TEST_F(WholeProgram, StartsBesideTheDesktopRunsBothClientsByRealClicksAndClosesCleanly) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "two whole visits in real time run in the plain build";
#endif
    const fs::path settings = app::support::SETTINGS_PATH();
    foundation::files::write_all(settings, [] {
        const std::string text = R"({"selected_indexes": [1, 2], "interval_minutes": 0.1})";
        return foundation::files::Bytes(text.begin(), text.end());
    }());
    const std::unique_ptr<app::PlatformSetup> platform = app::set_up_platform();
    const UnexpectedBoxes boxes;

    BotApp* window = nullptr;
    std::vector<os::Hwnd> clients;
    QRect window_frame;
    QRect view_frame;
    std::unique_ptr<X11Pointer> pointer;
    std::unique_ptr<Script> script;
    const auto log_has = [&](const std::string& text) { return window->_log_text().find(text) != std::string::npos; };
    // As a person does: scroll the page until the button shows, then click it.
    const auto click = [&](QWidget* widget) {
        window->_page->ensureWidgetVisible(widget);
        QCoreApplication::processEvents();
        pointer->click(widget->mapToGlobal(widget->rect().center()));
    };

    app::run::launch([&] {
        platform->show();  // as the program's main does
        auto made = std::make_unique<BotApp>();
        window = made.get();
        pointer = std::make_unique<X11Pointer>();
        script = std::make_unique<Script>(
            std::vector<Script::Step>{
                {"both windows shown",
                 [&] {
                     app::DesktopView* view = desktop_view();
                     return window->isVisible() && view && view->isVisible() && window->windowHandle()->isExposed() &&
                            view->windowHandle()->isExposed() && window->panel._window_checks.size() == 2;
                 },
                 [&] {
                     window_frame = window->frameGeometry();
                     view_frame = desktop_view()->frameGeometry();
                     for (const auto& [hwnd, box] : window->panel._window_checks) clients.push_back(hwnd);
                     click(window->start_btn);
                 }},
                {"timer mode on", [&] { return window->start_btn->text() == app::run::RunControl::_toggle_label(true); },
                 [] {}},
                {"a visit of each client", [&] { return log_has("ขั้น: จบจอ 1") && log_has("ขั้น: จบจอ 2"); },
                 [&] { click(window->start_btn); }, 480},
                {"timer mode off", [&] { return window->start_btn->text() == app::run::RunControl::_toggle_label(false); },
                 [&] { window->close(); }},
            },
            [&] {
                const std::string shown = window->_log_text();
                window->close();
                return shown;
            });
        return made;
    }, own_mutex_name());
    ASSERT_NE(window, nullptr) << "the program did not start";

    // side by side on the screen, neither covering the other
    const QRect screen = QApplication::primaryScreen()->geometry();
    EXPECT_TRUE(screen.contains(window_frame)) << window_frame.x() << "," << window_frame.width();
    EXPECT_TRUE(screen.contains(view_frame)) << view_frame.x() << "," << view_frame.width();
    EXPECT_FALSE(window_frame.intersects(view_frame));
    EXPECT_LT(window_frame.left(), view_frame.left());
    EXPECT_LT(view_frame.top(), window_frame.bottom());

    ASSERT_EQ(clients.size(), 2u);
    for (const os::Hwnd hwnd : clients) EXPECT_TRUE(visited(hwnd)) << hwnd;
    const std::string log = read_text(app::support::LOG_PATH());
    EXPECT_NE(log.find("ขั้น: จบจอ 1\r\n"), std::string::npos);
    EXPECT_NE(log.find("ขั้น: จบจอ 2\r\n"), std::string::npos);
    const std::string saved = read_text(settings);
    EXPECT_NE(saved.find("\"selected_indexes\": [\n    1,\n    2\n  ]"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"interval_minutes\": 0.1"), std::string::npos) << saved;
}

// Another copy holds the one-copy name: this one is turned away with its warning box before it
// shows anything, its desktop's view included.
TEST_F(WholeProgram, ASecondCopyIsTurnedAwayBeforeItShowsItsDesktop) {
    const std::string name = own_mutex_name();
    const os::Handle first_copy = os::create_mutex(false, name);
    ASSERT_NE(first_copy, 0u);
    const std::unique_ptr<app::PlatformSetup> platform = app::set_up_platform();
    int boxes = 0;
    bool view_with_the_box = false;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (box == nullptr) return;
        ++boxes;
        view_with_the_box = desktop_view() != nullptr;
        box->close();
    });
    look.start(20);
    int windows_built = 0;
    app::run::launch(
        [&] {
            platform->show();
            ++windows_built;
            return std::make_unique<BotApp>();
        },
        name);
    EXPECT_EQ(boxes, 1);
    EXPECT_FALSE(view_with_the_box);
    EXPECT_EQ(desktop_view(), nullptr);
    EXPECT_EQ(windows_built, 0);
    os::close_handle(first_copy);
}

TEST_F(WholeProgram, TheBuiltProgramEndsWithZeroOnAnInterrupt) {
    sim_test::TempFolder temp;
    const fs::path folder = temp.path() / "program";
    fs::create_directories(folder);
    const fs::path built = fs::path(VOSTRANI_PROGRAM_FOLDER);
    fs::copy_file(built / "vostrani-bot", folder / "vostrani-bot");
    for (const char* shipped : kShippedFiles)
        if (fs::exists(built / shipped)) fs::create_symlink(built / shipped, folder / shipped);

    const std::string own_name = own_mutex_name();
    const pid_t program = ::fork();
    ASSERT_GE(program, 0);
    if (program == 0) {
        ::setenv("XDG_DATA_HOME", (temp.path() / "share").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (temp.path() / "config").c_str(), 1);
        ::setenv(app::kInstanceMutexVariable, own_name.c_str(), 1);
        if (::chdir(folder.c_str()) == 0) ::execl((folder / "vostrani-bot").c_str(), "vostrani-bot", nullptr);
        ::_exit(127);
    }
    // Up once its event loop runs: the start/stop key's line comes from the loop's first turns, the
    // window-local one when the key's thread was not watching yet by then.
    const auto up = [&] {
        const std::string log = read_text(folder / "bot.log");
        return log.find("กด F9 เพื่อเริ่มหรือหยุดได้") != std::string::npos ||
               log.find("ปุ่ม F9 ใช้ได้ตอนโฟกัสหน้าต่างบอทเท่านั้น") != std::string::npos;
    };
    // Its warning box would wait for a click that never comes: seen, it ends the test.
    X11Pointer display;
    const auto boxed = [&] { return display.shows_window_titled("Vostrani Bot"); };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(240);
    while (!up() && !boxed() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (!up()) {
        const bool box = boxed();
        ::kill(program, SIGKILL);
        ::waitpid(program, nullptr, 0);
        FAIL() << (box ? "the program waits on a message box" : "the program did not come up") << ":\n"
               << read_text(folder / "bot.log");
    }
    ::kill(program, SIGINT);
    int status = 0;
    ASSERT_EQ(::waitpid(program, &status, 0), program);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(fs::exists(folder / "ui_settings.json"));  // the close saved the settings
}

}  // namespace
}  // namespace app_test
