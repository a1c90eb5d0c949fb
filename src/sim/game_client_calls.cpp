// Test callbacks at a time or after a game action (a stop request, the game window closed): the
// client hands them to the desktop, which runs them once it holds neither its lock nor the client's.
#include <utility>

#include "sim/game_client.h"

namespace sim {

void GameClient::call_at(double monotonic, std::function<void()> call) {
    std::lock_guard g(lock_);
    at(monotonic, [this, call = std::move(call)](ClientState&) { due_calls_.push_back(call); });
}

void GameClient::call_after(GameAction action, std::function<void()> call, int occurrence) {
    std::lock_guard g(lock_);
    after(action, occurrence, [this, call = std::move(call)](ClientState&) { due_calls_.push_back(call); });
}

std::vector<std::function<void()>> GameClient::take_due_calls() {
    std::lock_guard g(lock_);
    return std::exchange(due_calls_, {});
}

}  // namespace sim
