// One storage run on its worker: the hand-shakes with the user-interface thread, each window's
// options and visit, the summary, and the clean-up that runs on every way out.
#include "app/run/storage_run.h"

#include <algorithm>
#include <optional>
#include <set>

#include "app/settings/option_parsers.h"
#include "flows/focus.h"
#include "foundation/config.h"
#include "foundation/control.h"
#include "foundation/errors.h"
#include "foundation/progress.h"
#include "foundation/window_discovery.h"
#include "input/recovery.h"
#include "os/clock.h"

namespace app::run {

namespace config = foundation::config;
namespace progress = foundation::progress;
using settings::window_run_options;

namespace {

constexpr double kLoweredWait = 1.0;
constexpr double kOptionsWait = 2.0;
constexpr double kSwitchWait = 3.5;
constexpr double kPauseAfterWindow = 0.35;

std::string joined(const std::vector<std::string>& parts, const std::string& separator) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) text += (i ? separator : "") + parts[i];
    return text;
}

void release_keys() noexcept {
    try {
        input::release_all_modifiers();
    } catch (...) {
        // a release that fails must not end the run's clean-up
    }
}

// The window's interval as the list shows it, from the schedule copy.
std::string range_label(RunState& state, Hwnd hwnd) {
    double low = 0;
    double high = 0;
    {
        std::lock_guard guard(state._state_lock);
        low = high = state._timer_default_minutes;
        for (const timer_window& row : state._timer_windows) {
            if (row.window.hwnd != hwnd) continue;
            low = row.low;
            high = row.high;
            break;
        }
    }
    return settings::minutes_range_text(low, high);
}

// The window's values into the configuration table, and its option lines.
void apply_window_options(const GameWindow& window, const window_run_options* entry) {
    const std::vector<int> rows = entry ? entry->withdraw_slots : std::vector<int>{};
    const std::map<int, int> amounts = entry ? entry->withdraw_amounts : std::map<int, int>{};
    const auto amount_of = [&](int slot) {
        const auto found = amounts.find(slot);
        return found != amounts.end() ? found->second : 100;
    };
    const int times = entry ? entry->use_item_times : 0;
    config::STORE_CHECK_AMMO.set(entry && entry->ammo);
    config::USE_ITEM_TIMES.set(times);
    config::STORAGE_WITHDRAW_SLOTS.set(rows);
    config::STORAGE_WITHDRAW_AMOUNTS.set(amounts);
    config::STORAGE_WITHDRAW_AMOUNT.set(rows.empty() ? 100 : amount_of(rows.front()));

    const std::string screen = "จอ " + std::to_string(window.index);
    if (rows.empty()) {
        progress::line(screen + " ไม่ได้ติ๊กช่องถอน จะไม่ลากของจากคลัง");
    } else {
        std::vector<std::string> pretty;
        for (const int slot : rows) pretty.push_back(std::to_string(slot + 1) + "×" + std::to_string(amount_of(slot)));
        progress::line(screen + " ถอนคลังช่อง " + joined(pretty, ", "));
    }
    if (config::STORE_CHECK_AMMO.get()) progress::line(screen + " ติ๊กเช็คลูกธนู จะดูกล่อง Arrow ตอนเก็บของ");
    if (times != 0)
        progress::line(screen + " ติ๊กใช้ Ctrl+7 จะกด Ctrl+7 จำนวน " + std::to_string(times) + " ครั้งหลังปิด Auto Battle");
    else
        progress::line(screen + " ไม่ติ๊กใช้ Ctrl+7 จะข้าม");
}

class StorageRun {
public:
    StorageRun(const RunContext& context, std::vector<GameWindow> windows)
        : context_(context), state_(*context.state), windows_(std::move(windows)) {}

    void operator()() {
        {
            std::lock_guard guard(state_._state_lock);
            state_._busy = true;
        }
        {
            std::optional<progress::ScopedSink> sink;
            try {
                guarded(sink);
            } catch (const foundation::BotStopped&) {
                finish("หยุดแล้ว", false, true);
            } catch (const std::exception& error) {
                finish(error.what(), false, false);
            } catch (...) {
                finish("ข้อผิดพลาดที่ไม่รู้จัก", false, false);
            }
        }  // the progress sink of before the run is back
        clean_up();
    }

private:
    void guarded(std::optional<progress::ScopedSink>& sink) {
        auto lowered = std::make_shared<Event>();
        context_.ui.post([lowered](RunControl& control) {
            control._show_run_started();
            lowered->set();
        });
        lowered->wait(kLoweredWait);
        sink.emplace(queue_sink(context_.logs));

        std::stable_sort(windows_.begin(), windows_.end(),
                         [](const GameWindow& a, const GameWindow& b) { return a.index < b.index; });
        if (windows_.empty()) throw foundation::BotError("ไม่เจอจอเกมที่ติ๊กไว้");
        if (const auto sizes = foundation::window::size_errors(windows_); !sizes.empty())
            throw foundation::BotError(joined(sizes, " | "));

        bool ok_all = true;
        bool cancelled = false;
        std::vector<std::string> messages;
        std::optional<settings::run_options> prepared;
        {
            std::lock_guard guard(state_._state_lock);
            prepared = state_._run_options;
        }
        auto grab = std::make_shared<OptionsGrab>();
        context_.ui.post([grab](RunControl& control) { control.grab_options(*grab); });
        grab->done.wait(kOptionsWait);
        std::optional<settings::run_options> snap = grab->fresh;
        if (!snap || snap->windows.empty()) snap = prepared;

        const bool auto_battle = snap ? snap->auto_battle : true;
        const auto options = snap ? snap->windows : settings::RowMap<Hwnd, window_run_options>{};
        if (snap) config::STORE_TABS.set(snap->tabs);
        looping_ = state_.running();

        for (const GameWindow& window : windows_) {
            const std::string number = std::to_string(window.index);
            if (foundation::control::stop_requested()) {
                cancelled = true;
                progress::line("ขั้น: หยุดแล้ว");
                break;
            }
            progress::line("ขั้น: เริ่มจอ " + number + " · ทำจบจอนี้ก่อน แล้วค่อยไปจออื่น · ทุก " +
                           range_label(state_, window.hwnd));
            set_active(window.hwnd);
            switch_to(window);
            const window_run_options* entry = options.find(window.hwnd);
            apply_window_options(window, entry);
            arm(window.hwnd);
            const VisitOutcome result = visit(window, auto_battle, entry ? entry->use_item_times : 0);
            arm(window.hwnd);
            progress::line("ขั้น: จบจอ " + number);
            set_active(std::nullopt);
            if (result.cancelled) {
                cancelled = true;
                messages.push_back("จอ " + number + ": หยุดแล้ว");
                break;
            }
            ok_all = ok_all && result.success;
            const std::string text =
                !result.message.empty() ? result.message : (result.success ? "สำเร็จ" : "ไม่สำเร็จ");
            messages.push_back("จอ " + number + ": " + text);
            os::sleep(kPauseAfterWindow);
        }
        if (cancelled && messages.empty()) messages.push_back("หยุดแล้ว");
        finish(joined(messages, " | "), ok_all, cancelled);
    }

    // The main thread brings the window to the front; when it did not in time, the worker tries.
    void switch_to(const GameWindow& window) {
        auto switched = std::make_shared<Handshake>();
        context_.ui.post([switched, window](RunControl& control) { control._switch_game_window(window, *switched); });
        switched->wait(kSwitchWait);
        if (!window.is_foreground()) flows::actions::activate_window(window);
    }

    VisitOutcome visit(const GameWindow& window, bool auto_battle, int use_item_times) {
        try {
            return context_.visit(window, auto_battle, use_item_times);
        } catch (const foundation::BotStopped&) {
            throw;
        } catch (const std::exception& error) {
            const std::string problem = std::string("มีปัญหา — ") + error.what();
            progress::line("จอ " + std::to_string(window.index) + " " + problem + " จะข้ามไปจอถัดไป");
            release_keys();
            return {.success = false, .message = problem, .cancelled = false};
        }
    }

    // In timer mode the window's next due time counts from now.
    void arm(Hwnd hwnd) {
        if (!looping_ || !*looping_) return;
        state_._arm_window(hwnd);
        armed_.insert(hwnd);
    }

    void set_active(std::optional<Hwnd> hwnd) {
        std::lock_guard guard(state_._state_lock);
        state_._active_hwnd = hwnd;
    }

    void finish(const std::string& message, bool success, bool cancelled) {
        context_.ui.post([=](RunControl& control) { control._finish_run(message, success, cancelled); });
    }

    void clean_up() noexcept {
        try {
            // In timer mode a window the run never armed (a run that failed as a whole) waits one
            // interval, instead of being due again at once.
            const bool timed = looping_ ? *looping_ : state_.running();
            if (timed)
                for (const GameWindow& window : windows_)
                    if (!armed_.contains(window.hwnd)) state_._arm_window(window.hwnd);
        } catch (...) {
        }
        {
            std::lock_guard guard(state_._state_lock);
            state_._active_hwnd.reset();
            state_._busy = false;
        }
        release_keys();
    }

    const RunContext& context_;
    RunState& state_;
    std::vector<GameWindow> windows_;
    std::optional<bool> looping_;  // timer mode, read once after the options hand-shake
    std::set<Hwnd> armed_;
};

}  // namespace

void _run_storage(const RunContext& context, std::vector<GameWindow> windows) { StorageRun(context, std::move(windows))(); }

void _loop(const RunContext& context, std::uint64_t generation) {
    RunState& state = *context.state;
    std::set<std::string> reported;
    for (;;) {
        bool busy = false;
        {
            std::lock_guard guard(state._state_lock);
            if (!state._timer_current(generation)) return;
            busy = state._busy;
        }
        if (busy) {
            if (state._stop.wait(0.2)) return;
            continue;
        }
        std::vector<GameWindow> due;
        try {
            due = state._due_windows();
        } catch (const std::exception& error) {
            // The schedule goes on; each different failure is told once.
            const std::string text = std::string("ตั้งเวลาไม่สำเร็จ — ") + error.what();
            if (reported.insert(text).second) context.ui.post([text](RunControl& control) { control._append(text); });
            if (state._stop.wait(0.5)) return;
            continue;
        }
        if (due.empty()) {
            if (state._stop.wait(0.5)) return;
            continue;
        }
        {
            std::lock_guard guard(state._state_lock);
            if (!state._timer_current(generation)) return;
            if (state._busy) continue;  // a single run claimed first; the window stays due
            state._busy = true;
        }
        _run_storage(context, due);
    }
}

}  // namespace app::run
