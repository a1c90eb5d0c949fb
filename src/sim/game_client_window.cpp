// A simulated game client in its own window and process on a simulated desktop.
#include "sim/game_client_window.h"

#include "sim/game_client_layout.h"

namespace sim {

GameClientWindow add_game_client(Desktop& desktop, os::Point client_origin, GameClientSetup setup,
                                 const GameWindowOptions& options) {
    if (options.elevated) setup.ignores_injected_input = true;
    GameClientWindow result;
    result.client = std::make_shared<GameClient>(setup);
    result.pid = desktop.add_process({options.image_path, options.elevated});
    WindowSpec spec;
    spec.title = options.title;
    spec.class_name = "VostraniClient";
    spec.pid = result.pid;
    spec.client = {client_origin.x, client_origin.y, client_origin.x + client_layout::kWidth,
                   client_origin.y + client_layout::kHeight};
    spec.content = result.client;
    result.hwnd = desktop.add_window(spec);
    if (options.print_black) desktop.set_print_mode(result.hwnd, PrintMode::Black);
    return result;
}

}  // namespace sim
