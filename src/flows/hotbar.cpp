// The hotbar item's presses, every modifier released however they end.
#include "flows/hotbar.h"

#include <algorithm>

#include "flows/chat.h"
#include "flows/notices.h"
#include "foundation/config.h"
#include "foundation/control.h"
#include "foundation/progress.h"
#include "foundation/rng.h"
#include "foundation/text.h"
#include "input/game_keys.h"
#include "input/recovery.h"
#include "input/scope_exit.h"
#include "os/clock.h"

namespace flows::actions {

namespace progress = foundation::progress;
namespace cfg = foundation::config;

int use_hotbar_item(const GameWindow& window, const std::optional<std::string>& key, std::optional<int> times) {
    std::string hotkey = foundation::text::strip(key && !key->empty() ? *key : cfg::USE_ITEM_KEY.get());
    if (hotkey.empty()) hotkey = "7";
    const int presses = std::clamp(times ? *times : cfg::USE_ITEM_TIMES.get(), 0, 50);
    if (presses == 0) return 0;

    if (!window.is_foreground()) activate_window(window);
    input::release_all_modifiers();
    close_chat_first(window);
    const std::string of_total = "/" + std::to_string(presses);
    step("กด " + hotkey + " ใช้ไอเทม " + std::to_string(presses) + " ครั้ง");

    const input::ScopeExit release([] { input::release_all_modifiers(); });
    int count = 0;
    for (int n = 1; n <= presses; ++n) {
        foundation::control::check_stop();
        if (!window.is_foreground()) activate_window(window);
        input::release_all_modifiers();
        // A game notice swallows the key: confirmed first, so that the press reaches the game.
        dismiss_game_notices(window);
        input::press_hotkey(hotkey);
        ++count;
        progress::line("กด " + hotkey + " ครั้งที่ " + std::to_string(n) + of_total);
        os::sleep(foundation::rng::uniform(0.55, 0.8));
    }
    os::sleep(0.2);
    progress::line("กด " + hotkey + " ใช้ไอเทมแล้ว " + std::to_string(count) + " ครั้ง");
    return count;
}

}  // namespace flows::actions
