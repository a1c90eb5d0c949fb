// The simulated game client: input waits out the lag in arrival order, then the reactions run on
// the state, and scenario message boxes appear at their times or after their actions.
#include "sim/game_client.h"

#include <algorithm>

#include "sim/game_client_actions.h"
#include "sim/game_client_layout.h"
#include "sim/game_client_reactions.h"
#include "sim/game_client_render.h"

namespace sim {
namespace {

constexpr unsigned WM_INPUTLANGCHANGEREQUEST = 0x0050;

}  // namespace

GameClient::GameClient(const GameClientSetup& setup)
    : state_(initial_state(setup)), lag_(setup.lag), ignores_injected_(setup.ignores_injected_input) {}

void GameClient::paint(cv::Mat& client) {
    std::lock_guard g(lock_);
    render_frame(state_, client);
}

void GameClient::on_key(const KeyEvent& e) {
    if (e.injected && ignores_injected_) return;
    receive(e);
}

void GameClient::on_mouse(const MouseEvent& e) {
    if (e.injected && ignores_injected_) return;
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
        double next_notice = timed_notices_.empty() ? monotonic + 1 : timed_notices_.begin()->first;
        if (std::min(next_input, next_notice) > monotonic) return;
        if (next_notice <= next_input) {
            actions::show_notice(state_, timed_notices_.begin()->second);
            timed_notices_.erase(timed_notices_.begin());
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
        for (const ActionNotice& n : action_notices_)
            if (n.action == action && n.occurrence == count) actions::show_notice(state_, n.message);
    }
    state_.pending_actions.clear();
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
}

void GameClient::notice_at(double monotonic, const std::string& message) {
    std::lock_guard g(lock_);
    timed_notices_.emplace(monotonic, message);
    run_until(now_);
}

void GameClient::notice_after(GameAction action, const std::string& message, int occurrence) {
    std::lock_guard g(lock_);
    action_notices_.push_back({action, message, occurrence});
}

ClientState GameClient::state() const {
    std::lock_guard g(lock_);
    return state_;
}

cv::Mat GameClient::frame() const {
    std::lock_guard g(lock_);
    cv::Mat img(client_layout::kHeight, client_layout::kWidth, CV_8UC3);
    render_frame(state_, img);
    return img;
}

}  // namespace sim
