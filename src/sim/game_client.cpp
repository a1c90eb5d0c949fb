// The simulated game client: input waits out the lag in arrival order, then the reactions run on
// the state, and scenario steps (message boxes, moved windows) happen at their times or after
// their actions.
#include "sim/game_client.h"

#include <algorithm>

#include "os/input.h"
#include "sim/game_client_actions.h"
#include "sim/game_client_layout.h"
#include "sim/game_client_reactions.h"

namespace sim {
namespace {

constexpr unsigned WM_INPUTLANGCHANGEREQUEST = 0x0050;

bool is_modifier(unsigned vk) { return vk == os::VK_CONTROL || vk == os::VK_MENU || vk == os::VK_SHIFT; }

}  // namespace

GameClient::GameClient(const GameClientSetup& setup)
    : state_(initial_state(setup)), lag_(setup.lag), ignores_injected_(setup.ignores_injected_input),
      look_(setup.look) {}

void GameClient::paint(cv::Mat& client) {
    std::lock_guard g(lock_);
    draw(client);
}

void GameClient::on_key(const KeyEvent& e) {
    {
        std::lock_guard g(lock_);
        if (!is_modifier(e.vk)) {
            if (e.down && (lost_keys_.contains(e.vk) || keys_to_lose_ > 0)) {
                if (lost_keys_.insert(e.vk).second) --keys_to_lose_;
                return;
            }
            if (!e.down && lost_keys_.erase(e.vk)) return;
        }
    }
    if (e.injected && ignores_injected_ && !e.elevated_sender) return;
    receive(e);
}

void GameClient::on_mouse(const MouseEvent& e) {
    {
        std::lock_guard g(lock_);
        if (look_.cursor && pointer_ != e.client) ++changes_;
        pointer_ = e.client;
        if (e.button != MouseButton::None) {
            if (e.down && (lost_buttons_.contains(e.button) || clicks_to_lose_ > 0)) {
                if (lost_buttons_.insert(e.button).second) --clicks_to_lose_;
                return;
            }
            if (!e.down && lost_buttons_.erase(e.button)) return;
        }
    }
    if (e.injected && ignores_injected_ && !e.elevated_sender) return;
    receive(e);
}

void GameClient::on_message(unsigned message, std::uintptr_t, std::intptr_t lparam) {
    if (message == WM_INPUTLANGCHANGEREQUEST) receive(LanguageRequest{static_cast<os::Handle>(lparam)});
}

void GameClient::advance(double monotonic) {
    std::lock_guard g(lock_);
    now_ = std::max(now_, monotonic);
    run_until(now_);
}

void GameClient::receive(std::variant<KeyEvent, MouseEvent, LanguageRequest> input) {
    std::lock_guard g(lock_);
    pending_.push_back({now_ + lag_, now_, std::move(input)});
    run_until(now_);
}

void GameClient::run_until(double monotonic) {
    for (;;) {
        double next_input = pending_.empty() ? monotonic + 1 : pending_.front().due;
        double next_step = timed_.empty() ? monotonic + 1 : timed_.begin()->first;
        if (std::min(next_input, next_step) > monotonic) return;
        ++changes_;
        if (next_step <= next_input) {
            Step step = std::move(timed_.begin()->second);
            timed_.erase(timed_.begin());
            step(state_);
            continue;
        }
        Pending p = std::move(pending_.front());
        pending_.pop_front();
        apply(p);
        note_actions();
    }
}

void GameClient::apply(const Pending& p) {
    if (auto* key = std::get_if<KeyEvent>(&p.input)) {
        reactions::key(state_, *key);
    } else if (auto* mouse = std::get_if<MouseEvent>(&p.input)) {
        reactions::mouse(state_, *mouse, p.arrived);
    } else {
        reactions::language_request(state_, std::get<LanguageRequest>(p.input).layout);
    }
}

void GameClient::note_actions() {
    for (GameAction action : state_.pending_actions) {
        int count = ++action_counts_[action];
        for (const ActionStep& s : action_steps_)
            if (s.action == action && s.occurrence == count) s.step(state_);
    }
    state_.pending_actions.clear();
}

void GameClient::at(double monotonic, Step step) {
    timed_.emplace(monotonic, std::move(step));
    run_until(now_);
}

void GameClient::after(GameAction action, int occurrence, Step step) {
    action_steps_.push_back({action, occurrence, std::move(step)});
}

void GameClient::set_lag(double seconds) {
    std::lock_guard g(lock_);
    lag_ = std::max(0.0, seconds);
}

void GameClient::set_ignores_injected_input(bool ignores) {
    std::lock_guard g(lock_);
    ignores_injected_ = ignores;
}

void GameClient::show_notice(const std::string& message) {
    std::lock_guard g(lock_);
    actions::show_notice(state_, message);
    ++changes_;
}

void GameClient::notice_at(double monotonic, const std::string& message) {
    std::lock_guard g(lock_);
    at(monotonic, [message](ClientState& s) { actions::show_notice(s, message); });
}

void GameClient::notice_after(GameAction action, const std::string& message, int occurrence) {
    std::lock_guard g(lock_);
    after(action, occurrence, [message](ClientState& s) { actions::show_notice(s, message); });
}

void GameClient::place(ClientWindow window, cv::Point top_left) {
    std::lock_guard g(lock_);
    state_.placement.place(window, top_left);
    ++changes_;
}

void GameClient::place_at(double monotonic, ClientWindow window, cv::Point top_left) {
    std::lock_guard g(lock_);
    at(monotonic, [=](ClientState& s) { s.placement.place(window, top_left); });
}

void GameClient::place_after(GameAction action, ClientWindow window, cv::Point top_left, int occurrence) {
    std::lock_guard g(lock_);
    after(action, occurrence, [=](ClientState& s) { s.placement.place(window, top_left); });
}

void GameClient::place_message_box(const cv::Rect& box) {
    std::lock_guard g(lock_);
    state_.placement.message_box = box;
    ++changes_;
}

void GameClient::place_message_box_at(double monotonic, const cv::Rect& box) {
    std::lock_guard g(lock_);
    at(monotonic, [=](ClientState& s) { s.placement.message_box = box; });
}

void GameClient::place_message_box_after(GameAction action, const cv::Rect& box, int occurrence) {
    std::lock_guard g(lock_);
    after(action, occurrence, [=](ClientState& s) { s.placement.message_box = box; });
}

void GameClient::lose_clicks(int count) {
    std::lock_guard g(lock_);
    clicks_to_lose_ = std::max(0, count);
}

void GameClient::lose_keys(int count) {
    std::lock_guard g(lock_);
    keys_to_lose_ = std::max(0, count);
}

ClientState GameClient::state() const {
    std::lock_guard g(lock_);
    return state_;
}

cv::Mat GameClient::frame() const {
    std::lock_guard g(lock_);
    cv::Mat img(client_layout::kHeight, client_layout::kWidth, CV_8UC3);
    draw(img);
    return img;
}

}  // namespace sim
