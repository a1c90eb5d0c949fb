// Ending and restarting simulated game clients.
#include "sim/game_client_restart.h"

#include <mutex>

#include "sim/desktop_impl.h"

namespace sim {

void close_game_client(Desktop& desktop, const GameClientWindow& game) {
    desktop.close_window(game.hwnd);
    desktop.end_process(game.pid);
}

GameClientWindow restart_game_client(Desktop& desktop, const GameClientWindow& game, GameClientSetup setup,
                                     const GameWindowOptions& options) {
    os::Point origin;
    {
        std::lock_guard lock(desktop.impl().m);
        if (const SimWindow* window = desktop.impl().window(game.hwnd))
            origin = {window->spec.client.left, window->spec.client.top};
    }
    close_game_client(desktop, game);
    return add_game_client(desktop, origin, std::move(setup), options);
}

}  // namespace sim
