// One simulated game client: the content of a game window on the simulated desktop. It draws
// its 1024 by 768 client area with our own artwork and reacts to the input the desktop routes to
// it, after a configurable lag, on the desktop's clock.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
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
    std::vector<std::function<void()>> take_due_calls() override;
    std::uint64_t changes() const override;

    // ---- scenario controls ----
    void set_lag(double seconds);
    // An elevated game: it drops input that comes through the system queue from a sender
    // without administrator rights.
    void set_ignores_injected_input(bool ignores);
    void show_notice(const std::string& message);
    // A game message box that appears once the desktop's clock reaches `monotonic`.
    void notice_at(double monotonic, const std::string& message);
    // A game message box that appears when `action` happens for the `occurrence`-th time.
    void notice_after(GameAction action, const std::string& message, int occurrence = 1);
    // The window's close buttons ignore clicks, the quantity dialog's OK as well (game_client_stuck_close.cpp).
    void set_close_ignores_clicks(ClientWindow window, bool ignores = true);

    // The game closes a window by itself once the clock reaches `monotonic`, or right after
    // `action` happens for the `occurrence`-th time (game_client_quirks.cpp, as the five below).
    void close_at(double monotonic, ClientWindow window);
    void close_after(GameAction action, ClientWindow window, int occurrence = 1);
    // The quirks of game_client_quirks.h.
    void set_tab_icons_colourless(bool colourless = true);
    void refuse_tab(int tab);
    void swallow_tab_clicks(int count);
    void hide_weight_digits(bool hidden = true);
    void refuse_withdrawal(ItemKind kind);
    void set_quantity_look(QuantityLook look);

    // Moves a window's top-left corner now, once the clock reaches `monotonic`, or right after
    // `action` happens for the `occurrence`-th time; an open window moves where it stands.
    void place(ClientWindow window, cv::Point top_left);
    void place_at(double monotonic, ClientWindow window, cv::Point top_left);
    void place_after(GameAction action, ClientWindow window, cv::Point top_left, int occurrence = 1);
    // The same for the game message boxes, which take `box` as their size too.
    void place_message_box(const cv::Rect& box);
    void place_message_box_at(double monotonic, const cv::Rect& box);
    void place_message_box_after(GameAction action, const cv::Rect& box, int occurrence = 1);

    // The scene, capture noise, outlines, cursor and drift of the pictures from the next one on.
    void set_look(const Look& look);
    Look look() const;

    // The next `count` mouse presses (left or right) or key presses are lost: the game never sees
    // them, nor their releases. Modifier keys are never lost.
    void lose_clicks(int count);
    void lose_keys(int count);

    // What the game refuses or skips (game_client_refusals.cpp): a hotkey such as "ctrl+8"
    // ignored for its next `presses` presses (a negative count: for good; 0: no longer); auto
    // battle that neither Alt+K nor its button toggles; its button not shown; the storage hotkey
    // opening the storage and the Kafra notice at once, without the selection dialog; message
    // boxes that stay whatever confirms them.
    void ignore_hotkey(const std::string& hotkey, int presses);
    void freeze_auto_battle(bool frozen = true);
    void hide_auto_battle(bool hidden = true);
    void open_storage_without_select(bool direct = true);
    void keep_notices(bool stay = true);

    // A test's own step once the clock reaches `monotonic`, or right after `action` happens for
    // the `occurrence`-th time (game_client_calls.cpp). It runs outside the client's and the
    // desktop's locks, at the desktop's next wait, so it may use the desktop and the program's
    // process-wide state.
    void call_at(double monotonic, std::function<void()> call);
    void call_after(GameAction action, std::function<void()> call, int occurrence = 1);

    // ---- reading back ----
    ClientState state() const;
    // The client area as the next capture shows it; like a capture it counts as one frame.
    cv::Mat frame() const;

private:
    struct LanguageRequest {
        os::Handle layout;
    };
    struct Pending {
        double due;
        double arrived;
        std::variant<KeyEvent, MouseEvent, LanguageRequest> input;
    };
    using Step = std::function<void(ClientState&)>;
    struct ActionStep {
        GameAction action;
        int occurrence;
        Step step;
    };

    void receive(std::variant<KeyEvent, MouseEvent, LanguageRequest> input);
    void run_until(double monotonic);
    void apply(const Pending& p);
    void note_actions();
    void at(double monotonic, Step step);
    void after(GameAction action, int occurrence, Step step);
    void draw(cv::Mat& client) const;

    mutable std::mutex lock_;
    ClientState state_;
    double lag_ = 0;
    bool ignores_injected_ = false;
    double now_ = 0;
    std::deque<Pending> pending_;
    std::multimap<double, Step> timed_;
    std::vector<ActionStep> action_steps_;
    std::map<GameAction, int> action_counts_;

    // the pictures; reading a frame back counts as a capture
    Look look_;
    mutable cv::Mat ground_;                  // the look's ground, lit, before scroll
    mutable long frames_ = 0;                 // pictures made so far
    mutable std::map<ClientWindow, long> shown_since_;  // the frame in which each open window first showed
    mutable std::optional<std::pair<int, long>> front_notice_;  // the message box in front, and since when
    std::optional<os::Point> pointer_;        // where the cursor is, as the game last saw it move
    // grows with every change of the state, the look or the cursor the pictures are made from, and
    // with every picture while the look changes from frame to frame
    mutable std::uint64_t changes_ = 0;

    // lost input
    int clicks_to_lose_ = 0;
    int keys_to_lose_ = 0;
    std::set<MouseButton> lost_buttons_;      // pressed and lost: their releases are lost too
    std::set<unsigned> lost_keys_;

    std::vector<std::function<void()>> due_calls_;  // test steps due, for the desktop to run
};

}  // namespace sim
