// One simulated game client: the content of a game window on the simulated desktop. It draws
// its 1024 by 768 client area with our own artwork and reacts to the input the desktop routes to
// it, after a configurable lag, on the desktop's clock.
#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

#include "sim/game_client_state.h"
#include "sim/window_content.h"

namespace sim {

class GameClient : public WindowContent {
public:
    explicit GameClient(const GameClientSetup& setup = {});

    void paint(cv::Mat& client) override;
    void on_key(const KeyEvent& e) override;
    void on_mouse(const MouseEvent& e) override;
    void on_message(unsigned message, std::uintptr_t wparam, std::intptr_t lparam) override;
    void advance(double monotonic) override;

    // ---- scenario controls ----
    void set_lag(double seconds);
    // An elevated game: it drops input that comes through the system queue.
    void set_ignores_injected_input(bool ignores);
    void show_notice(const std::string& message);
    // A game message box that appears once the desktop's clock reaches `monotonic`.
    void notice_at(double monotonic, const std::string& message);
    // A game message box that appears when `action` happens for the `occurrence`-th time.
    void notice_after(GameAction action, const std::string& message, int occurrence = 1);
    // The window's close buttons ignore clicks (game_client_stuck_close.cpp).
    void set_close_ignores_clicks(ClientWindow window, bool ignores = true);

    // ---- reading back ----
    ClientState state() const;
    cv::Mat frame() const;  // the client area as it shows now

private:
    struct LanguageRequest {
        os::Handle layout;
    };
    struct Pending {
        double due;
        double arrived;
        std::variant<KeyEvent, MouseEvent, LanguageRequest> input;
    };
    struct ActionNotice {
        GameAction action;
        std::string message;
        int occurrence;
    };

    void receive(std::variant<KeyEvent, MouseEvent, LanguageRequest> input);
    void run_until(double monotonic);
    void apply(const Pending& p);
    void note_actions();

    mutable std::mutex lock_;
    ClientState state_;
    double lag_ = 0;
    bool ignores_injected_ = false;
    double now_ = 0;
    std::deque<Pending> pending_;
    std::multimap<double, std::string> timed_notices_;
    std::vector<ActionNotice> action_notices_;
    std::map<GameAction, int> action_counts_;
};

}  // namespace sim
