// The program's visit of one game window: a fresh per-window facade and its storage visit.
#include "app/run/visit.h"
#include "flows/bot.h"

namespace app::run {

Visit default_visit() {
    return [](const foundation::window::GameWindow& window, bool enable_auto_battle, int use_item_times) {
        const auto result = flows::bot::VostraniBot(window).confirm_storage(40.0, enable_auto_battle, use_item_times);
        return VisitOutcome{result.success, result.message, result.cancelled};
    };
}

}  // namespace app::run
