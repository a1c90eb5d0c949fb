// What the settings panel asks of the main window that holds it: the queue, the log and alerts,
// the run state, the countdowns and timers, the webhook hand-over, teaching and the discovery.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/game_window.h"
#include "foundation/window_discovery.h"

namespace app::settings {

using foundation::window::GameWindow;

// The three keys of a template capture that the prepare buttons read.
struct template_capture_result {
    bool success = false;
    std::string message;
    std::string folder;
};

// Every call comes from the user-interface thread.
class SettingsHost {
public:
    virtual ~SettingsHost() = default;

    // The main window's deferred-call queue.
    virtual void after(int ms, std::function<void()> callback) = 0;
    virtual void after_idle(std::function<void()> callback) = 0;

    // One log line with its time stamp, and the alert dialog.
    virtual void _append(const std::string& text) = 0;
    virtual void _show_alert(const std::string& title, const std::string& message, bool ok = true) = 0;

    // Run state: timer mode on; a run under way (read under the run lock).
    virtual bool running() = 0;
    virtual bool busy() = 0;
    virtual void _update_window_countdowns() = 0;
    virtual void _arm_missing_window_timers() = 0;

    // The alert service's webhook address.
    virtual void set_webhook(const std::string& address) = 0;

    // The teaching operations; they throw when the window or the folder fails them.
    virtual template_capture_result capture_machine_templates(const GameWindow& window) = 0;
    virtual template_capture_result capture_weight_notice(const GameWindow& window) = 0;

    // The game windows open now; tests put another discovery in its place.
    virtual std::vector<GameWindow> find_game_windows() { return foundation::window::find_game_windows(); }
};

}  // namespace app::settings
