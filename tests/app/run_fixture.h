// The run control tests' fixture: the process's own program folder, emptied, a simulated desktop in real
// time with game clients and the simulated input driver, the miniature main window with run
// control, scripted visits, and waits that either keep the user-interface thread turning or leave
// it blocked on purpose.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/run/worker.h"
#include "data_folder_fixture.h"
#include "foundation/config.h"
#include "foundation/control.h"
#include "foundation/errors.h"
#include "foundation/file_io.h"
#include "foundation/paths.h"
#include "foundation/progress.h"
#include "os/clock.h"
#include "os/foreground.h"
#include "event_waits.h"
#include "run_window.h"
#include "sim/desktop.h"
#include "sim/game_client_window.h"
#include "sim/simulated_driver.h"

namespace app_test {

using app::run::VisitOutcome;
using os::Hwnd;

// One call of the scripted visit, with the configuration values it found.
struct VisitCall {
    int index = 0;
    Hwnd hwnd = 0;
    std::uint32_t thread = 0;  // the system's id of the visiting thread
    double started = 0;
    bool auto_battle = true;
    int use_item_times = 0;
    bool ammo = false;
    int item_times_setting = 0;
    std::vector<int> rows;
    std::map<int, int> amounts;
    int amount = 0;
    std::vector<int> tabs;
};

// Visits that the test scripts per window number: an outcome or an error, at once or after a
// hold that ends when the test releases it, or at a stop request unless the visit ignores it.
class ScriptedVisits {
public:
    enum class Hold { none, until_released, ignoring_stop };
    struct Script {
        VisitOutcome outcome{.success = true, .message = "", .cancelled = false};
        std::string error;  // when set, the visit raises it
        Hold hold = Hold::none;
    };
    static Script holding(Hold hold) { return {.outcome = {.success = true, .message = "", .cancelled = false}, .error = "", .hold = hold}; }
    static Script answering(VisitOutcome outcome, Hold hold = Hold::none) { return {.outcome = std::move(outcome), .error = "", .hold = hold}; }
    static Script raising(std::string error) { return {.outcome = {}, .error = std::move(error), .hold = Hold::none}; }

    void script(int index, Script script) {
        std::lock_guard guard(shared_->lock);
        shared_->scripts[index] = std::move(script);
    }
    void release() {
        std::lock_guard guard(shared_->lock);
        shared_->released = true;
        shared_->changed.notify_all();
    }
    // Visits hold again until the next release.
    void hold_again() {
        std::lock_guard guard(shared_->lock);
        shared_->released = false;
    }
    std::vector<VisitCall> calls() const {
        std::lock_guard guard(shared_->lock);
        return shared_->calls;
    }
    std::vector<int> visited() const {
        std::vector<int> numbers;
        for (const VisitCall& call : calls()) numbers.push_back(call.index);
        return numbers;
    }
    std::size_t count() const { return calls().size(); }

    app::run::Visit visit() const {
        return [shared = shared_](const GameWindow& window, bool auto_battle, int use_item_times) {
            namespace config = foundation::config;
            VisitCall call{window.index, window.hwnd, os::get_current_thread_id(), os::monotonic(), auto_battle,
                           use_item_times, config::STORE_CHECK_AMMO.get(), config::USE_ITEM_TIMES.get(),
                           *config::STORAGE_WITHDRAW_SLOTS.get(), *config::STORAGE_WITHDRAW_AMOUNTS.get(),
                           config::STORAGE_WITHDRAW_AMOUNT.get(), *config::STORE_TABS.get()};
            std::unique_lock guard(shared->lock);
            shared->calls.push_back(call);
            const Hold hold = shared->scripts[window.index].hold;
            if (hold == Hold::until_released) {
                while (!shared->released && !foundation::control::stop_requested())
                    shared->changed.wait_for(guard, std::chrono::milliseconds(10));
                if (!shared->released) return VisitOutcome{.success = false, .message = "หยุดตามปุ่ม Stop", .cancelled = true};
            } else if (hold == Hold::ignoring_stop) {
                shared->changed.wait(guard, [&] { return shared->released; });
            }
            const Script script = shared->scripts[window.index];  // as scripted by the end of the hold
            if (!script.error.empty()) throw foundation::BotError(script.error);
            return script.outcome;
        };
    }

private:
    struct Shared {
        mutable std::mutex lock;
        std::condition_variable changed;
        std::map<int, Script> scripts;
        std::vector<VisitCall> calls;
        bool released = false;
    };
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

// Progress lines written outside any run, from any thread.
class OutsideLines {
public:
    OutsideLines()
        : sink_([this](const std::string& text) {
              std::lock_guard guard(lock_);
              lines_.push_back(text);
          }) {}
    std::vector<std::string> lines() const {
        std::lock_guard guard(lock_);
        return lines_;
    }

private:
    mutable std::mutex lock_;
    std::vector<std::string> lines_;
    foundation::progress::ScopedSink sink_;
};

class RunTest : public ::testing::Test {
protected:
    ~RunTest() override {
        visits.release();
        if (ui) ui->destroy();
        ui.reset();
        // a worker let go by the close ends once its visit is released
        blocked_until([] { return !app::run::workers_left_running(); });
        foundation::control::reset_stop();
    }

    std::filesystem::path settings_path() const { return data_folder / "ui_settings.json"; }
    bool settings_written() const { return std::filesystem::exists(settings_path()); }
    std::string settings_text() const {
        const auto bytes = foundation::files::read_all(settings_path());
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
    }

    // A game client whose client area starts at (x, 40).
    sim::GameClientWindow client(int x) { return sim::add_game_client(desktop, {x, 40}); }

    // The miniature main window, built, shown and active, with the scripted visits in place.
    void open(RunWindow::Options options = {}) {
        ui = std::make_unique<RunWindow>(settings_path(), options);
        ui->run.visit = visits.visit();
        ui->show();
        ui->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(ui.get()));
        QCoreApplication::processEvents();
    }
    // Ticks every listed window, as the select-all button does.
    void tick_all() { ui->panel._select_all_windows(); }
    // A single run over the ticked windows whose first visit is under way.
    void start_visit() {
        tick_all();
        ui->run.run_once();
        ASSERT_TRUE(pump_until([&] { return visits.count() == 1; }));
    }
    // Unticks a window's row without saving (a new window's row starts ticked on a first start).
    void untick(Hwnd hwnd) { (*ui->panel._window_checks.find(hwnd))->deselect(); }

    app::run::RunState& state() { return *ui->run._state; }
    bool busy() { return state().busy(); }
    bool running() { return state().running(); }
    std::optional<Hwnd> active() {
        std::lock_guard guard(state()._state_lock);
        return state()._active_hwnd;
    }
    // Makes a window due now, so the timer worker takes it at its next pass.
    void due_now(Hwnd hwnd) {
        std::lock_guard guard(state()._state_lock);
        state()._next_by_hwnd[hwnd] = os::monotonic();
    }

    // What every run leaves behind: the progress sink of before, no run state, no key or button held.
    void expect_clean_end() {
        EXPECT_FALSE(busy());
        EXPECT_FALSE(active());
        foundation::progress::line("after the run");
        const auto seen = outside.lines();
        EXPECT_TRUE(!seen.empty() && seen.back() == "after the run");
        for (const unsigned vk : {0x10u, 0x11u, 0x12u, 0xA0u, 0xA1u, 0xA2u, 0xA3u, 0xA4u, 0xA5u, 0x5Bu, 0x5Cu})
            EXPECT_FALSE(desktop.key_down(vk)) << vk;
        EXPECT_FALSE(desktop.button_down(sim::MouseButton::Left));
        EXPECT_FALSE(desktop.button_down(sim::MouseButton::Right));
    }
    // The boundary calls of one kind, by the thread that made them.
    std::vector<std::uint32_t> callers(const std::string& name) const {
        std::vector<std::uint32_t> threads;
        for (const sim::CallLogEntry& entry : desktop.call_log())
            if (entry.name == name) threads.push_back(entry.thread);
        return threads;
    }

    bool logged(const std::string& line) const {
        return std::find(ui->log.begin(), ui->log.end(), line) != ui->log.end();
    }
    int count_logged(const std::string& line) const {
        return static_cast<int>(std::count(ui->log.begin(), ui->log.end(), line));
    }
    // Waits, turning the events, until the log holds `line`.
    bool until_logged(const std::string& line, double seconds = 10.0) {
        return pump_until([&] { return logged(line); }, seconds);
    }
    // Waits for a whole pass of the log pump that drains all that is queued now; whatever was
    // posted to the window before and is due has run by then too. The pass's marker line is taken
    // out of the log again.
    bool until_pumped(double seconds = 10.0) {
        const std::string marker = "-- pump pass " + std::to_string(++pump_passes_) + " --";
        ui->run._logs->put(marker);
        if (!until_logged(marker, seconds)) return false;
        ui->log.erase(std::find(ui->log.begin(), ui->log.end(), marker));
        return true;
    }
    // The run ended: no longer busy, its summary (posted before) has reached the window and the
    // pump has drained its last lines.
    bool until_run_ended(double seconds = 15.0) {
        return pump_until([&] { return !busy(); }, seconds) && until_pumped();
    }

    // The process's own program and data folder (see own_program_folder.h), emptied of what an
    // earlier test of this process left.
    const std::filesystem::path data_folder = (empty_own_data_folder(), foundation::paths::app_root());
    sim::Desktop desktop;
    sim::DesktopScope scope{desktop};
    sim::SimulatedDriver driver;
    sim::DriverScope driver_scope{driver};
    OutsideLines outside;
    ScriptedVisits visits;
    std::unique_ptr<RunWindow> ui;

private:
    int pump_passes_ = 0;
};

}  // namespace app_test
